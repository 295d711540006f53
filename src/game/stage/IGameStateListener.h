#pragma once

#include "engine/core/Enum.h"

// Where a stage stands. The game clock runs only in RUN; the field takes gestures in RUN and BOOST.
//
//   RESET          the data and the field are being reset
//   START          the opening popups and presentations
//   PAUSE          held by a tutorial step, a presentation or the test panel
//   BOOST          a manual boost is being aimed
//   CONTINUE_END   the end came with the mission unmet, and a continue is offered
//   CONTINUE_FAIL  the fail condition was hit, and a continue is offered
//   CONTINUED      a continue was granted; play resumes when its popup has closed
//   END            won or lost
NAMED_ENUM(E_GameState, int32_t, NONE, RESET, START, RUN, PAUSE, BOOST, CONTINUE_END, CONTINUE_FAIL, CONTINUED, END);

// An Object that follows the stage's state; see GameScene::AddStateListeners.
class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;

    virtual void OnGameStageChange(E_GameState state) = 0;
};
