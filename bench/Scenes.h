#pragma once

#include <span>
#include <string_view>

class Playtest;

// The situations that the benchmark measures.
namespace Scenes {

// Makes the save of a player who has every button in the lobby and every machine in the kitchen.
void MakeLatePlayer(Playtest& game);

// That player's stage, once it runs.
void EnterStage(Playtest& game);

// Waits for three customers, fills the board and starts every machine.
void CrowdStage(Playtest& game);

bool DoesLobbyTakeTaps();

// A screen or tray that the player can open, by the name of its node, and a script that opens it, waits until it has
// settled, and goes back.
struct Opening {
    std::string_view screen;
    std::string_view script;
};

// From the late player's lobby: the missions on the way to the shop, which stays open; everything else, ending there.
std::span<const Opening> ToShop();
std::span<const Opening> LobbyOpenings();

// From that player's running stage, and from a running season.
std::span<const Opening> StageOpenings();
std::span<const Opening> SeasonOpenings();

}  // namespace Scenes
