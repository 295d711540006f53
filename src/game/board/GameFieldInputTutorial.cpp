// What the tutorial does on the field on the player's behalf, and where its overlay points.

#include "data/tables/Records.h"
#include "engine/core/Time.h"
#include "game/board/FieldRect.h"
#include "game/board/GameField.h"
#include "game/board/GameFieldInput.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/ComboHandler.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/CookModule.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/tutorial/TutorialManager.h"

namespace {

using enum MergeUnit::E_UnitType;

// Takes the pointer from a unit towards its right-hand neighbour.
constexpr Vec2 DRAG_POINTER_OFFSET{0.5f, 0};

// None when there is no current step, so the lookups then match only things of that type.
E_MergeType StepMergeType() {
    const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData();
    return step ? step->MergeType : E_MergeType::None;
}

// In board order.
std::vector<MergeUnit*> FindUnits(MergeUnit::E_UnitType kind, E_MergeType type) {
    std::vector<MergeUnit*> units;
    const GameField* field = GameScene::Inst->Field;
    if (!field || !field->Merge()) return units;
    field->Merge()->IterateMergeBoard([&](MergeUnit* unit) {
        if (unit->UnitDataType() == kind && unit->MergeData()->Type == type) units.push_back(unit);
        // Never stops the walk, so that every match is collected.
        return false;
    });
    return units;
}

// Null if nothing matches, and also if there is no field or board.
MergeUnit* FirstUnit(MergeUnit::E_UnitType kind, E_MergeType type) {
    const std::vector<MergeUnit*> units = FindUnits(kind, type);
    return units.empty() ? nullptr : units.front();
}

CookAreaMachine* FirstMachine(E_MergeType type) {
    CookAreaMachine* first = nullptr;
    const GameField* field = GameScene::Inst->Field;
    if (!field || !field->Cook()) return first;
    field->Cook()->IterateCookArea([&](CookAreaMachine* machine) {
        if (machine->Type == type) first = machine;
        // True ends the walk; going on would let a later match replace the first.
        return first != nullptr;
    });
    return first;
}

FieldRect* FirstCounterPlace() {
    const GameField* field = GameScene::Inst->Field;
    return field && field->Sell() ? field->Sell()->GetSellRect(0) : nullptr;
}

void TapFirst(MergeUnit::E_UnitType kind, E_MergeType type) {
    // The field and its board need no check here: a unit is found only when both exist.
    if (MergeUnit* unit = FirstUnit(kind, type)) GameScene::Inst->Field->Merge()->OnInput_Click(unit);
}

// The unit stays on the board until RemoveFirst.
void CookFirst(E_MergeType type, std::optional<float> cookTime = std::nullopt) {
    // Looked up at the moment of the call, so nothing happens if the spawner has put no such unit
    // on the board.
    if (MergeUnit* unit = FirstUnit(Unit, type)) {
        GameScene::Inst->StageModule->Process_ForceMergeToCook(unit, nullptr, cookTime);
    }
}

void RemoveFirst(E_MergeType type) {
    // Searches again instead of keeping a pointer across frames. It finds the unit that CookFirst
    // used as long as no other of its type has come before it in board order.
    if (MergeUnit* unit = FirstUnit(Unit, type)) unit->Kill();
}

// Lasts to the end of the frame, by when the overlay has read it.
Node* PointBeside(const Node& node, Vec2 offset) {
    Node* point = Node::Create("TemporaryTransform", node.Parent());
    // Both nodes share a parent, so the offset is in the parent's local units.
    point->SetLocalPosition(node.LocalPosition() + offset);
    point->Destroy();
    return point;
}

// The step type decides where to look: a machine, the first place at the counter or a board unit.
// Kind matters only for the last of these. Null means that the target is not there yet, and
// GetTutorialAreaAsync then tries again in the next frame.
Node* FindTarget(MergeUnit::E_UnitType kind, E_MergeType type, E_TutorialType stepType) {
    if (stepType == E_TutorialType::SelectBurn || stepType == E_TutorialType::SelectCook) {
        const CookAreaMachine* machine = FirstMachine(type);
        return machine ? machine->InputTr() : nullptr;
    }
    if (stepType == E_TutorialType::SelectBoost52003) {
        // With a SIZE_Y of 4 the point lies 1 below the place's node.
        const FieldRect* place = FirstCounterPlace();
        // The customer stands in its lower half.
        return place ? PointBeside(*place->GetNode(), {0, -place->SIZE_Y / 4}) : nullptr;
    }

    const MergeUnit* unit = FirstUnit(kind, type);
    if (!unit) return nullptr;
    return stepType == E_TutorialType::DragMerge ? PointBeside(*unit->InputTr(), DRAG_POINTER_OFFSET) : unit->InputTr();
}

}  // namespace

void GameFieldInput::SetTutorialEvents() {
    // A finished tutorial gets no handlers at all.
    if (!TutorialManager::Inst || TutorialManager::Inst->IsTutoFinish()) return;
    const auto on = [this](E_TutorialType type, Action action) {
        // One action for each step type: setting it again replaces the earlier one.
        TutorialManager::Inst->TutorialEvents[type] = Bind(this, std::move(action));
    };
    on(E_TutorialType::SelectCreate, [] { TapFirst(Spawner, StepMergeType()); });
    on(E_TutorialType::SelectMerge, [] { TapFirst(Unit, StepMergeType()); });
    on(E_TutorialType::SelectCook, [this] { Tutorial_SelectCook(); });
    on(E_TutorialType::DragMerge, [this] { Tutorial_DragMerge(); });
    on(E_TutorialType::Appear, [this] { Tutorial_Appear(); });
    on(E_TutorialType::AppearFood, [this] { Tutorial_AppearFood(); });
    on(E_TutorialType::Burn, [this] { Tutorial_Burn(); });
    on(E_TutorialType::SelectBurn, [this] { Tutorial_SelectBurn(); });
    on(E_TutorialType::SelectBoost52004, [this] { Tutorial_BoostUnit(); });
    on(E_TutorialType::SelectBoost52003, [this] { Tutorial_BoostCustomer(); });
}

void GameFieldInput::Tutorial_SelectCook() {
    const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData();
    if (!step) return;
    // Counts for any step whose target text contains the word, even if no machine is found below.
    if (step->Target.find("Combo") != std::string::npos) GameScene::Inst->Combo->AddCombo();
    CookAreaMachine* machine = FirstMachine(step->MergeType);
    if (!machine) return;
    GameScene::Inst->StageModule->Process_TouchedCook(machine, machine);
    // Tells the rules of a click on the machine, as ProcessClick does for a real tap.
    GameScene::Inst->StageModule->Module->Input_ProcessClick(_dragCursorPos, machine);
}

void GameFieldInput::Tutorial_DragMerge() {
    const std::vector<MergeUnit*> units = FindUnits(Unit, StepMergeType());
    // Needs two units of the step's type; with fewer nothing happens. The board exists if any were
    // found.
    if (units.size() >= 2) Board()->HoverOver(units[0], units[1]);
}

void GameFieldInput::Tutorial_Appear() {
    for (MergeUnit* spawner : FindUnits(Spawner, StepMergeType())) spawner->SetActive(true);
}

// Puts a finished dish and a drink on the machines.
Task<> GameFieldInput::Tutorial_AppearFood() {
    for (const E_MergeType type : {E_MergeType::Food, E_MergeType::Drink}) {
        // Each turn of the loop taps the spawner, cooks the unit a frame later and removes it a
        // frame after that, so the food is dealt with before the drink begins.
        TapFirst(Spawner, type);
        co_await NextFrame();
        // A cook time of 0 has the dish finished at once; the drink is sent without a time of its
        // own.
        CookFirst(type, type == E_MergeType::Food ? std::optional(0.f) : std::nullopt);
        co_await NextFrame();
        RemoveFirst(type);
    }
}

Task<> GameFieldInput::Tutorial_Burn() {
    // Read once, so every step below works on the same type even if the tutorial moves on during
    // the waits.
    const E_MergeType type = StepMergeType();
    TapFirst(Spawner, type);
    co_await NextFrame();
    CookFirst(type);
    co_await NextFrame();
    // Looks for a Food machine whatever the step's type is, once the unit has had a frame on it.
    if (CookAreaMachine* machine = FirstMachine(E_MergeType::Food)) machine->GetCookModule()->SetBurnInstants(true);
    RemoveFirst(type);
}

void GameFieldInput::Tutorial_SelectBurn() {
    // Handled as a touch on the first Food machine, without a click being reported to the rules as
    // in Tutorial_SelectCook.
    if (CookAreaMachine* machine = FirstMachine(E_MergeType::Food)) {
        GameScene::Inst->StageModule->Process_TouchedCook(machine, machine);
    }
}

void GameFieldInput::Tutorial_BoostUnit() {
    if (MergeUnit* unit = FirstUnit(Unit, E_MergeType::Food)) {
        // Goes straight to the boost with the unit's own point, so unlike ProcessClick it does not
        // look at the game state.
        GameScene::Inst->Boost->OnInput_ManualBoost(unit->GetMovePos(), unit);
    }
}

void GameFieldInput::Tutorial_BoostCustomer() {
    const FieldRect* place = FirstCounterPlace();
    if (!place) return;
    // Goes the whole way of a real tap, press first, so ProcessClick treats it as a boost only if
    // one is being aimed at that moment.
    OnPointerDown(place->GetRectPos());
    OnPointerUp(place->GetRectPos());
}

Routine GameFieldInput::GetTutorialAreaAsync(MergeUnit::E_UnitType unitType, E_MergeType mergeType,
                                             E_TutorialType stepType, std::function<void(Node*)> onFound,
                                             float timeout) {
    Node* target = nullptr;
    // A timeout of zero or less gives null without a single look.
    for (float elapsed = 0; elapsed < timeout; elapsed += Time::Delta()) {
        target = FindTarget(unitType, mergeType, stepType);
        if (target) break;
        co_await NextFrame();
    }
    // Reached once, whether or not the target was found. No frame may pass between the find and
    // this call, because a node from PointBeside lasts only to the end of the frame.
    Invoke(onFound, target);
}
