/*
 * Plays the stage through the game's own input, one move at a time. OnUpdate compares the switch
 * in STATUS with the state last applied and starts or stops the loop in ISimulateProcess. Each
 * round asks SimulatorLogic for a move and runs the matching sequence, which moves the visible
 * hand and taps, or drags one unit onto another. Game state changes arrive in OnGameStageChange,
 * which pauses the loop through _isRunning and gives up a drag through _isDragging; Seq_Merge
 * checks that flag after every wait.
 */
#include "tools/simulator/GameSimulator.h"

#include "app/ManagerRoot.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "game/board/FieldInputHandler.h"
#include "game/board/GameField.h"
#include "game/board/GameFieldInput.h"
#include "game/board/MergableCombi.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "tools/simulator/SimulatorStatus.h"
#include "ui/framework/widgets/UIButton.h"

namespace {

SimulatorLogic Logic() {
    return SimulatorLogic(*GameScene::Inst->Field);
}

GameFieldInput& FieldInput() {
    return *GameScene::Inst->Input();
}

}  // namespace

REGISTER_COMPONENT(GameSimulator, Component, STATUS, _simulatorRunningObj, _mergeBaseSpeed, _testCanvas, _testHand,
                   _simulatorEndObj, _replayBtn, _manualBoostBaseBtn, _contObject, _adContBtn, _boostContBtn)

void GameSimulator::OnStart() {
    Init();
    // The index and the listener are set here because this component starts before the scene,
    // which then finds both in place.
    GameScene::Inst->SetStageIndex(STATUS->STAGE_INDEX);
    GameScene::Inst->AddStateListeners(this);
    StartCoroutine(AddBoostButtonsOnceLoaded());
}

void GameSimulator::Init() {
    ManagerRoot::IS_SIMULATOR = true;
    _simulatorRunningObj->SetActive(false);
    _simulatorEndObj->SetActive(false);
    _testHandAnimator = _testHand->GetComponent<Animator>();
    // Set to the opposite of the switch, so that the first OnUpdate after the field has loaded
    // sees a difference and applies the switch, whether it is on or off.
    _isActive = !STATUS->SIMULATOR_ACTIVE;
    _gameInput = FieldInput().InputHandler();
    _replayBtn->SetListener([this] {
        _simulatorEndObj->SetActive(false);
        GameScene::Inst->RestartGame();
    });
}

Routine GameSimulator::AddBoostButtonsOnceLoaded() {
    // The boost buttons are built from the boost and item tables, so they have to wait for the
    // load.
    co_await Until([] { return ManagerRoot::IsLoaded; });
    SetTestManualBoostUI();
}

void GameSimulator::OnUpdate() {
    // Acts on a change only. Between RESET and START a change of the switch is held back and
    // applied once the field is there.
    if (!_isFieldLoaded || _isActive == STATUS->SIMULATOR_ACTIVE) return;

    _isActive = STATUS->SIMULATOR_ACTIVE;
    _gameInput->SetBlocked(_isActive);
    _simulatorRunningObj->SetActive(_isActive);
    if (_isActive) {
        StartCoroutine(ISimulateProcess());
    } else {
        StopAllCoroutines();
        // Stopping the coroutines can cut Seq_Merge off in mid-drag, where it no longer reaches
        // its own end; the field's drag has to be cancelled from here.
        AbandonDrag();
        _testHand->SetActive(false);
    }
}

void GameSimulator::OnGameStageChange(E_GameState state) {
    using enum E_GameState;
    // Comes first for every state, so no drag outlives the state it began in. The loop itself is
    // not stopped, and idles while _isRunning is false.
    AbandonDrag();
    _isRunning = state == RUN;
    _testHand->SetActive(_isRunning && STATUS->SIMULATOR_ACTIVE);
    _contObject->SetActive(state == CONTINUE_END || state == CONTINUE_FAIL);
    _simulatorEndObj->SetActive(state == END);

    if (state == RESET) {
        _isFieldLoaded = false;
        SetTestUpgradeData();
        SetTestAutoBoosts();
    } else if (state == START) {
        _isFieldLoaded = true;
    } else if (state == CONTINUE_END) {
        SetTestContinueUI(&GameScene::Inst->Data->EndContinueData);
    } else if (state == CONTINUE_FAIL) {
        SetTestContinueUI(&GameScene::Inst->Data->FailContinueData);
    }
}

void GameSimulator::MoveHand(Vec2 position) {
    _testHand->SetPosition(position);
}

void GameSimulator::PressButton(UIButton* button, std::string_view trigger) {
    if (button) {
        MoveHand(button->GetCenterTransform()->Position());
        button->InvokeOnClick();
    }
    // Runs without a button too: the hand then plays the gesture where it stands, as after the tap
    // in Seq_Cook.
    _testHandAnimator->SetTrigger(trigger);
}

void GameSimulator::SpawnUnit() {
    if (const MergeUnit* spawner = Logic().FindSpawner(E_MergeType::Food)) MoveHand(spawner->GetRootPos());
}

bool GameSimulator::TryGetMostHurryOrderElem(Game::Order::OrderElement*& element, std::vector<int>& unitIndexes) const {
    element = Logic().MostHurryOrderElem(unitIndexes);
    return element != nullptr;
}

Routine GameSimulator::ISimulateProcess() {
    for (;;) {
        // Shown again each round, because a round without a move hides the hand.
        _testHand->SetActive(_isRunning);
        if (_isRunning) {
            co_await ISimulatorLogic();
            co_await Seconds(STATUS->NEXT_MOVE_COOLTIME());
        } else {
            // Without this wait the loop would spin for ever inside one frame while the stage is
            // not running.
            co_await NextFrame();
        }
    }
}

Routine GameSimulator::ISimulatorLogic() {
    const SimulatorLogic::Move move = Logic().Decide();
    if (const auto* tap = std::get_if<SimulatorLogic::TapMachine>(&move)) {
        co_await Seq_CookMachine(tap->machine);
    } else if (const auto* cook = std::get_if<SimulatorLogic::Cook>(&move)) {
        co_await Seq_Cook(cook->position);
    } else if (const auto* merge = std::get_if<SimulatorLogic::Merge>(&move)) {
        co_await Seq_Merge(merge->dragged, merge->target);
    } else if (const auto* add = std::get_if<SimulatorLogic::AddUnit>(&move)) {
        co_await Seq_AddUnit(add->type);
    } else if (std::holds_alternative<SimulatorLogic::JustMerge>(move)) {
        co_await IJustMerge();
    } else {
        _testHand->SetActive(false);
    }
}

Routine GameSimulator::Seq_CookMachine(CookAreaMachine* machine) {
    MoveHand(machine->GetPos());
    GameScene::Inst->StageModule->Process_TouchedCook(machine, machine);
    co_await NextFrame();
}

Routine GameSimulator::Seq_Cook(Vec2 position) {
    MoveHand(position);
    // Down and up at one position in the same frame make a tap; ClickButton without a button adds
    // just the hand's gesture.
    FieldInput().OnPointerDown(position);
    FieldInput().OnPointerUp(position);
    ClickButton();
    co_await NextFrame();
}

// To the field, spawning is the same tap as cooking.
Routine GameSimulator::Seq_AddUnit(E_MergeType type) {
    if (const MergeUnit* spawner = Logic().FindSpawner(type)) co_await Seq_Cook(spawner->GetRootPos());
}

Routine GameSimulator::Seq_Merge(MergeUnit* unitA, MergeUnit* unitB) {
    // Both positions are copied before the first wait, since the units are good only for the frame
    // of the decision. The rest of the drag uses the copies and does not touch the units.
    const Vec2 from = unitA->GetRootPos();
    const Vec2 to = unitB->GetRootPos();
    _isDragging = true;
    MoveHand(from);
    FieldInput().OnPointerDown(from);
    FieldInput().BeginDragUnit(from);

    // A distance of 600 with MERGE_SPEED 2 and a base speed of 300 takes 1 second.
    const float duration = Distance(from, to) / (STATUS->MERGE_SPEED * _mergeBaseSpeed);
    for (float elapsed = 0; _isDragging && elapsed < duration; elapsed += Time::Delta()) {
        const Vec2 along = Lerp(from, to, Clamp01(elapsed / duration));
        MoveHand(along);
        FieldInput().DragUnit(along);
        co_await NextFrame();
    }
    // Clears the flag and tells whether the drag was still on. If AbandonDrag came in between, the
    // field has already been told to cancel, and EndDragUnit must not follow.
    if (!std::exchange(_isDragging, false)) co_return;
    // The loop stops once the time is up, so its last step may fall short of the target; the drop
    // uses the exact position.
    MoveHand(to);
    FieldInput().EndDragUnit(to);
}

Routine GameSimulator::IJustMerge() {
    // With no hinted pair nothing happens, and the loop tries again after its usual pause.
    if (const MergableCombi* pair = Logic().HintedPair()) co_await Seq_Merge(pair->UnitA, pair->UnitB);
}

// The pointer area knows nothing of the bot's drag, so it would not cancel it.
void GameSimulator::AbandonDrag() {
    // The exchange lets this be called at any time: CancelDrag goes out once per drag, and not at
    // all without one.
    if (std::exchange(_isDragging, false)) FieldInput().CancelDrag();
}
