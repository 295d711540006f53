#pragma once

struct Table_Tutorial_Data;

// How each type of tutorial step behaves, apart from its action.
namespace TutorialSteps {

// Whether the stage stands still while the step is on screen.
bool PausesStage(const Table_Tutorial_Data& step);

// Whether it passes the moment it is shown, with nothing for the player to do.
bool ReportsItself(const Table_Tutorial_Data& step);

struct Ending {
    float delay = 0;              // Real seconds for the action to play out.
    bool waitsForSignal = false;  // The next step is shown only once the game says that it is ready.
};

// What follows the step's action.
Ending EndingOf(const Table_Tutorial_Data& step, bool isAnyOrderReady);

}  // namespace TutorialSteps
