// How a unit's body moves. One tween runs at a time, and the board hears of its start and its end.

#include "app/SoundManager.h"
#include "data/tables/StageRecords.h"
#include "game/board/GameFieldLayer.h"
#include "game/board/MergeTweenSetting.h"
#include "game/board/MergeUnit.h"

void MergeUnit::KillTween() {
    // Kill callbacks may come back here.
    std::exchange(_sequence, {}).Kill();
}

void MergeUnit::KillMove() {
    // Stopped before the resets, so that no running tween moves the body again.
    KillTween();
    ResetPosition();
    ResetScale();
    SetSortingOrder(GameFieldLayer::Unit_Default);
}

void MergeUnit::ResetPosition() {
    _moveTr->SetLocalPosition({});
}

void MergeUnit::ResetScale() {
    _moveTr->SetLocalScale(Vec2::All(1));
}

// Call this before placing the body or building the next tween. Killing the old one resets the
// scale and reports its end, which must not happen to the new one.
void MergeUnit::OnStartTween() {
    KillTween();
    SetSortingOrder(GameFieldLayer::Unit_Tween);
}

void MergeUnit::Play(const Tween& tween) {
    Invoke(OnUnitTweenStart, this);
    // The end is reported from the kill, so a tween that is cut short is reported too.
    _sequence = tween.OnKill([this] { OnTweenEnd(); });
}

void MergeUnit::OnTweenEnd() {
    // A tween stopped in the middle of a pop would otherwise leave the body enlarged.
    ResetScale();
    Invoke(OnUnitTweenEnd, this);
}

// A local move, so that it still ends on the cell if the board shifts meanwhile.
Tween MergeUnit::MoveHome(float seconds, Ease ease) const {
    return Tween::LocalMove(_moveTr, {}, seconds).SetEase(ease);
}

void MergeUnit::AppendPop(const Tween& sequence) const {
    sequence
        .Append(Tween::Scale(_moveTr, TweenSetting->UnitMergeResultScaleAmount, TweenSetting->UnitMergeResultDuration))
        .Append(Tween::Scale(_moveTr, 1, TweenSetting->UnitMergeResultDuration));
}

void MergeUnit::Tween_Spawn_Arch(Vec2 spawnerPosition) {
    OnStartTween();
    _moveTr->SetPosition(spawnerPosition);
    // The jump aims at where the home stood at the start. Clearing the local offset on completion
    // puts the body on its cell even if the home has moved since.
    Play(Tween::Jump(_moveTr, GetRootPos(), TweenSetting->UnitSpawnJumpPower, 1, TweenSetting->UnitSpawnSpeed)
             .SetEase(TweenSetting->UnitSpawnEase)
             .OnComplete([this] { ResetPosition(); }));
}

void MergeUnit::Tween_Return() {
    OnStartTween();
    Play(MoveHome(TweenSetting->UnitReturnSpeed, TweenSetting->UnitReturnEase));
}

void MergeUnit::Tween_OnAttachCursor() {
    OnStartTween();
    // Two yoyo loops are one swell and one return: 0.05 seconds each by default, so the pulse
    // lasts 0.1.
    Play(Tween::Scale(_moveTr, TweenSetting->UnitAttachCursorScaleAmount, TweenSetting->UnitAttachCursorSpeed)
             .SetLoops(2, LoopType::Yoyo));
}

void MergeUnit::Tween_MergeInduce(Vec2 direction) {
    OnStartTween();
    const MergeTweenSetting& setting = *TweenSetting;
    Play(Tween::Sequence(this)
             .Append(Tween::Scale(_moveTr, setting.UnitMergeInduceScaleAmount, setting.UnitMergeInduceScaleDuration))
             .Append(
                 Tween::LocalMove(_moveTr, direction * setting.UnitMergeInduceDistance, setting.UnitMergeInduceDuration)
                     .SetEase(setting.UnitMergeInduceEase)
                     .SetLoops(2, LoopType::Yoyo))
             .Append(Tween::Scale(_moveTr, 1, setting.UnitMergeInduceScaleDuration))
             .AppendInterval(setting.UnitMergeInduceLoopDelay)
             .SetLoops(Tween::ENDLESS));
}

void MergeUnit::Tween_StartMerge(Vec2 target) {
    OnStartTween();
    Play(Tween::Move(_moveTr, target, TweenSetting->UnitStartMergeDuration).SetEase(TweenSetting->UnitStartMergeEase));
    // Must follow OnStartTween, which has just set the ordinary tween order. The flying unit is
    // drawn higher than that.
    SetSortingOrder(GameFieldLayer::Unit_Hold_Default);
}

void MergeUnit::Tween_MergeResult(MergeUnit* absorbed) {
    // The absorbed unit still has its old data, while the target already has the next. Two pieces
    // of level 2 therefore play sfx_merge_unit2.
    SoundManager::Inst->PlaySFX(fmt::format("sfx_merge_unit{}", absorbed->MergeData()->Level));
    // Runs from the sequence or from its kill, whichever comes first, and the shared flag lets it
    // act once. The ref guards against an absorbed unit that has already gone back to the pool.
    const Action reveal = [this, absorbed = MergeUnitRef(absorbed), isRevealed = std::make_shared<bool>()] {
        if (std::exchange(*isRevealed, true)) return;
        ApplyData();
        ShowSmokeVFX();
        if (absorbed) absorbed->Kill();
    };

    OnStartTween();
    const Tween sequence = Tween::Sequence(this);
    if (IsHolding()) {
        // A held body follows the pointer and must not be pulled home. The wait equals the flight
        // time of the absorbed unit, so the new picture appears as that one arrives.
        sequence.AppendInterval(TweenSetting->UnitStartMergeDuration);
    } else {
        // The merge may have cut a jump or a slide short, which would leave the body hanging between cells.
        sequence.Append(MoveHome(TweenSetting->UnitStartMergeDuration, TweenSetting->UnitStartMergeEase));
    }
    AppendPop(sequence.AppendCallback(reveal));
    // A merge that is cut short must still show its result and remove the absorbed unit, which no
    // longer has a cell.
    Play(sequence.OnKill(reveal));
}

void MergeUnit::Tween_LevelUpResult() {
    // Nothing flies in here, so the new picture shows before the pop rather than in the middle of
    // it.
    ApplyData();
    OnStartTween();
    // A jump or slide that was cut short leaves the body off its cell. A held one stays with the
    // pointer.
    if (!IsHolding()) ResetPosition();
    const Tween sequence = Tween::Sequence(this);
    AppendPop(sequence);
    Play(sequence);
}
