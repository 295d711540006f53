#pragma once

#include <initializer_list>
#include <random>

#include "tests/playtest/Playtest.h"

class Node;

// Plays the main stages in order, with the pointer alone, as a player who never pays: it follows the lessons, takes the
// daily bonus, turns down every offer, boost and continue, and buys the cheapest upgrades that its coins afford. Each
// attempt and each purchase is printed on a line, for whoever balances the game.
class CampaignPlayer {
public:
    CampaignPlayer(Playtest& game, float secondsPerMove);

    // Goes on from whatever is on the screen until this level is won and the lobby is quiet again.
    void PlayThrough(int level);

private:
    // Both return false if there was nothing to do.
    bool AnswerScreen();
    bool TapAny(std::initializer_list<std::string_view> targets);

    float DrawPace();
    void PlayAttempt();
    void EnterStage();
    void BuyUpgrades();
    void ScrollTo(const Node& row);

    Playtest& _game;
    float _secondsPerMove;
    std::mt19937_64 _random;  // Its own, so that it does not disturb the game's.
    int _lastWon = -1;
    int _losses = 0;
    bool _hasShopped = false;
    double _lastAttemptEnd = 0;
};
