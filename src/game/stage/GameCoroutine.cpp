/*
 * Kills a timer by pausing it and invoking its kill event.
 */
#include "game/stage/GameCoroutine.h"

#include "engine/core/Action.h"

void GameCoroutine::Kill() {
    _isPlaying = false;
    Invoke(_killEvent, this);
}
