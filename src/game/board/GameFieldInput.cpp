/*
 * Turns the handler's events into game actions on whatever the pointer holds. A press looks up the
 * board unit or machine under it and stores it; a tap or a drag then acts on that, with the
 * stage's rules told before the board. What is held is looked up again between steps, because a
 * board unit can leave the board or return to its pool in the meantime.
 */
#include "game/board/GameFieldInput.h"

#include "engine/core/Time.h"
#include "game/board/FieldInputHandler.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"

namespace {

// How near the pointer a picked-up thing must come to count as attached to it.
constexpr float ATTACHED_DISTANCE = 0.01f;

// Needs a loaded stage, since StageModule is used without a check.
StageProcess& Rules() {
    return *GameScene::Inst->StageModule;
}

bool IsAimingBoost() {
    return GameScene::Inst->GameState() == E_GameState::BOOST;
}

}  // namespace

REGISTER_COMPONENT(GameFieldInput, Component, _inputHandler)

void GameFieldInput::Init() {
    // Makes a callback of a member function: bind_front fills in the object and leaves the event's
    // own arguments open.
    const auto handler = [this](auto method) { return Bind(this, std::bind_front(method, this)); };
    // Off until a state that takes input is reported.
    _inputHandler->SetEnable(false);
    _inputHandler->PointerDownEvent = handler(&GameFieldInput::OnPointerDown);
    _inputHandler->PointerUpEvent = handler(&GameFieldInput::OnPointerUp);
    _inputHandler->BeginDragEvent = handler(&GameFieldInput::BeginDragUnit);
    _inputHandler->DragEvent = handler(&GameFieldInput::DragUnit);
    _inputHandler->EndDragEvent = handler(&GameFieldInput::EndDragUnit);
    _inputHandler->DragCancelEvent = handler(&GameFieldInput::CancelDrag);
    _inputHandler->RepeatClickTimeOutEvent = handler(&GameFieldInput::RemoveHoldingUnit);
    GameScene::Inst->AddStateListeners(this);
    SetTutorialEvents();
}

void GameFieldInput::OnGameStageChange(E_GameState state) {
    const bool takesInput = state == E_GameState::RUN || state == E_GameState::BOOST;
    _inputHandler->SetEnable(takesInput);
    // Also for a press or a drag that did not come through the handler.
    if (!takesInput) CancelDrag();
    if (MergeBoard* board = Board()) board->OnInput_OnStateChange(state);
}

GameField* GameFieldInput::Field() const {
    return GameScene::Inst->Field;
}

MergeBoard* GameFieldInput::Board() const {
    return Field() ? Field()->Merge() : nullptr;
}

IInputUnit* GameFieldInput::HoldingUnit() const {
    // Both handles are set by the same press, but a pooled unit can outlive its time on the board,
    // so only the MergeUnitRef tells that it has gone. A machine never fills that reference, hence
    // the check of the type.
    const bool isPooled = _holdingUnit && _holdingUnit->InputType() == E_InputUnitType::MergeUnit && !_holdingMergeUnit;
    return isPooled ? nullptr : _holdingUnit.Get();
}

MergeUnit* GameFieldInput::GetMergeUnitFromHoldingUnit() const {
    return _holdingMergeUnit && _holdingMergeUnit->Index != MergeBoard::DEFAULT_INDEX ? _holdingMergeUnit.Get()
                                                                                      : nullptr;
}

void GameFieldInput::RemoveHoldingUnit() {
    // A drag keeps its hold, whatever else asks to let go; StopDragging is the way to end it.
    if (_isDragging) return;
    _holdingUnit = nullptr;
    _holdingMergeUnit = nullptr;
}

IInputUnit* GameFieldInput::TryGetUnit(Vec2 position) const {
    if (!Field()) return nullptr;
    // Where a board unit and a machine overlap, the unit wins.
    if (MergeUnit* unit = Board() ? Board()->OnInput_TryGetUnit(position) : nullptr) return unit;
    IInputUnit* machine = nullptr;
    return Field()->Cook() && Field()->Cook()->OnInput_TryGetMachine(position, machine) ? machine : nullptr;
}

void GameFieldInput::OnPointerDown(Vec2 position, bool /*isRepeat*/) {
    // Ends a drag that is still open and lets go of the last thing held.
    CancelDrag();
    _holdingUnit = TryGetUnit(position);
    // Empty when a machine is held.
    _holdingMergeUnit = _holdingUnit.As<MergeUnit>();
}

void GameFieldInput::OnPointerUp(Vec2 position) {
    ProcessClick(position);
    RemoveHoldingUnit();
}

void GameFieldInput::ProcessClick(Vec2 position) {
    if (!Field()) return;
    // While a boost is being aimed the tap goes to it alone, with a null unit if no board unit is
    // held.
    if (IsAimingBoost()) {
        GameScene::Inst->Boost->OnInput_ManualBoost(position, GetMergeUnitFromHoldingUnit());
        return;
    }
    Rules().Module->Input_ProcessClick(position, HoldingUnit());
    // A tap that the cooking area takes does not reach the board.
    if (Field()->Cook() && Field()->Cook()->OnInput_SingleClick(position)) return;
    // Asked only now, so a unit that the rules have just removed gets no click.
    if (MergeUnit* unit = GetMergeUnitFromHoldingUnit()) Board()->OnInput_Click(unit);
}

void GameFieldInput::BeginDragUnit(Vec2 position) {
    IInputUnit* held = HoldingUnit();
    if (!held || _isDragging) return;
    MergeUnit* unit = GetMergeUnitFromHoldingUnit();
    // The reference is still filled but the unit has no cell any more.
    const bool isMergedAway = _holdingMergeUnit && !unit;
    if (IsAimingBoost() || isMergedAway || !held->Input_IsMoveReady() ||
        !Rules().Module->Input_IsDragPossible(held->InputType())) {
        // With nothing held, the rest of this drag's events do nothing.
        return RemoveHoldingUnit();
    }

    _isDragging = true;
    Rules().Module->Input_ProcessDragStart(position, held);
    if (unit) Board()->OnInput_DragStart(unit);
    // Set before the glide begins, because the coroutine reads it.
    _dragCursorPos = position;
    _dragCorrectRoutine = StartCoroutine(IOnDrag_Correct());
    held->Input_OnDragStart(true);
}

// A thing is seldom picked up by its very centre, so it glides under the pointer instead of jumping there.
Routine GameFieldInput::IOnDrag_Correct() {
    // Used as a duration, so a larger value makes a slower glide; zero or less turns it off.
    const float duration = Field()->TweenSetting.DragCorrectSpeed;
    if (duration <= 0) co_return;
    for (float elapsed = 0; IInputUnit* held = HoldingUnit(); elapsed += Time::Delta()) {
        // Starts from where the thing is now, not from where it was picked up, so it also follows
        // a moving pointer. With a duration of 0.2, frames of 0.05 and a still pointer, a gap of 1
        // shrinks to 1, 0.75, 0.375, 0.094 and 0, provided Input_OnDrag moves the thing to the
        // given point.
        const Vec2 position = Lerp(held->InputTr()->Position(), _dragCursorPos, Clamp01(elapsed / duration));
        held->Input_OnDrag(position);
        if (Distance(position, _dragCursorPos) <= ATTACHED_DISTANCE) break;
        co_await NextFrame();
    }
}

void GameFieldInput::DragUnit(Vec2 position) {
    IInputUnit* held = HoldingUnit();
    if (!held || !_isDragging) return;
    _dragCursorPos = position;
    // During the glide only the coroutine moves the thing, towards the point stored above; two
    // movers would make it jump.
    if (!_dragCorrectRoutine.IsRunning()) held->Input_OnDrag(position);
    if (MergeUnit* unit = GetMergeUnitFromHoldingUnit()) Board()->OnInput_Drag(unit, position);
}

void GameFieldInput::EndDragUnit(Vec2 position) {
    IInputUnit* held = HoldingUnit();
    // If the held thing was lost in mid-drag, the drag ends as a cancel and the board is told.
    if (!held || !_isDragging) return CancelDrag();

    // Looked up once: the refrigerator or a machine may take it before the board has its turn.
    MergeUnit* unit = _holdingUnit.As<MergeUnit>();
    const MergeUnitRef stay = _holdingMergeUnit;
    // Empties both handles, so the copies above must be taken first.
    StopDragging();

    held->Input_OnDragEnd();
    Rules().Module->Input_ProcessDragEnd(position, held);
    CookAreaMachine* machine = nullptr;
    // The reference goes empty if a step above sent the unit back to its pool, and then it is not
    // cooked.
    if (stay && Field()->Cook() && Field()->Cook()->OnDragEnd_GetCookMachine(position, machine)) {
        Rules().Process_MergeToCook(unit, machine);
    }
    // Also runs after a machine was dragged, with a null unit.
    if (Board()) Board()->OnInput_DragEnd(position, unit);
}

void GameFieldInput::CancelDrag() {
    // Read before StopDragging clears them.
    const bool wasDragging = _isDragging;
    IInputUnit* held = HoldingUnit();
    StopDragging();
    if (!wasDragging) return;
    if (held) held->Input_OnDragCancel();
    if (Board()) Board()->OnInput_DragCancel();
}

void GameFieldInput::StopDragging() {
    // Must come before RemoveHoldingUnit, which does nothing while this is set.
    _isDragging = false;
    _dragCorrectRoutine.Stop();
    RemoveHoldingUnit();
}
