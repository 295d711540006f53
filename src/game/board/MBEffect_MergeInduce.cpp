/*
 * Waits until no unit on the board is tweening, then nudges the best pair. Run starts a game
 * routine that calls StartTween after the delay, and the chosen pair is kept so that Kill can stop
 * both units.
 */
#include "game/board/MBEffect_MergeInduce.h"

#include "game/board/MergeBoard.h"
#include "game/board/MergeTweenSetting.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"

namespace {

// Drops the distance and keeps the direction: a partner 3 columns right and 1 row down gives (1,
// -1).
float Sign(int value) {
    return static_cast<float>(std::clamp(value, -1, 1));
}

}  // namespace

void MBEffect_MergeInduce::Run(bool skipDelay) {
    if (IsPairStillMergable()) return;
    Kill();
    const float delay = skipDelay ? 0 : _board.TweenSetting().UnitMergeInducePreDelay;
    _runningRoutine = GameScene::Inst->Routine->StartGameRoutine(&_board, [this, delay](float& calmTime) {
        if (!TweeningUnits.empty()) {
            // A tween anywhere on the board restarts the wait, so the delay must pass without
            // interruption.
            calmTime = 0;
            return false;
        }
        if (calmTime < delay) return false;
        StartTween();
        return true;
    });
}

void MBEffect_MergeInduce::Kill() {
    if (const auto routine = std::exchange(_runningRoutine, nullptr)) routine->Kill();
    // The pair is taken out before the moves are stopped, so whatever that sets off finds no
    // running pair.
    if (const auto pair = std::exchange(_runningCombi, std::nullopt)) {
        if (pair->UnitA) pair->UnitA->KillMove();
        if (pair->UnitB) pair->UnitB->KillMove();
    }
}

void MBEffect_MergeInduce::StartTween() {
    _runningCombi = _board.Func_SearhMergable.TryGetBestCombi(nullptr);
    if (!_runningCombi) return;
    const Vec2Int apart = _runningCombi->UnitB->Index - _runningCombi->UnitA->Index;
    const Vec2 direction{Sign(apart.x), Sign(apart.y)};
    _runningCombi->UnitA->Tween_MergeInduce(direction);
    _runningCombi->UnitB->Tween_MergeInduce(-direction);
}

bool MBEffect_MergeInduce::IsPairStillMergable() const {
    if (!_runningCombi) return false;
    const MergeUnit* a = _runningCombi->UnitA;
    const MergeUnit* b = _runningCombi->UnitB;
    return a && b && a->IsMergeReady() && b->IsMergeReady() && a->MergeData() == b->MergeData();
}
