#pragma once

#include "tests/playtest/Playtest.h"

// Plays stages and lessons with the pointer alone.
class StagePlayer {
public:
    explicit StagePlayer(Playtest& game) : _game(game) {}

    // Goes straight to a Stage row. A main stage becomes the player's current one.
    void Enter(int stageIndex);

    // Goes through a stage's opening as a player would, closing the popup that shows a new dish, until play begins.
    void Begin();

    // Begins, then makes the simulator's moves, and follows any lesson that comes up, until the stage has an outcome or
    // the time is up. Returns how many moves that took.
    int Play(float secondsPerMove, float seconds);

    // Touches what the tutorial's overlay offers, until the lesson ends or this many steps are done. In the latter
    // case it returns with the next offer on screen.
    void FollowTutorial(int maxTouches = 1000);

private:
    bool MakeMove();

    Playtest& _game;
};
