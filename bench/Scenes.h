#pragma once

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

}  // namespace Scenes
