#include "tests/playtest/StagePlayer.h"

#include "data/TableManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/SellArea.h"
#include "game/kitchen/orders/Order.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/playtest/Target.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Stage.h"

namespace {

constexpr float SECONDS_BETWEEN_MOVES = 0.2f;

Vec2 OnScreen(Vec2 world) {
    return Camera::WorldToScreenPoint(world);
}

Node* Offered(std::string_view control) {
    const std::vector<Node*> nodes = Target::FindAll(fmt::format("UI_Common_Tutorial/{}", control));
    return nodes.empty() ? nullptr : nodes.front();
}

std::vector<MergeUnit*> UnitsAtRest() {
    std::vector<MergeUnit*> units;
    GameScene::Inst->Field->Merge()->IterateMergeBoard([&](MergeUnit* unit) {
        if (unit->IsActiveSelf() && unit->IsTouchReady()) units.push_back(unit);
        return false;
    });
    return units;
}

// The dishes that are ordered and neither on a machine nor on the board, the earliest first.
std::vector<const Table_Merge_Data*> MissingDishes() {
    const GameField& field = *GameScene::Inst->Field;
    std::vector<const Table_Merge_Data*> missing;
    for (const auto& order : field.Sell()->GetMostInHurryOrders()) {
        for (const auto& element : order->Elems) {
            if (order->IsReady && element.IsWaitingFor(element.Unit->Index)) missing.push_back(element.Unit);
        }
    }
    const auto strike = [&](const Table_Merge_Data* dish) {
        if (const auto found = std::ranges::find(missing, dish); found != missing.end()) missing.erase(found);
        return false;
    };
    field.Cook()->IterateCookArea(
        [&](CookAreaMachine* machine) { return machine->CookLevel != E_CookLevel::None && strike(machine->UnitData); });
    field.Merge()->IterateMergeBoard([&](MergeUnit* unit) { return strike(unit->MergeData()); });
    return missing;
}

}  // namespace

void StagePlayer::Enter(int stageIndex) {
    const Table_Stage_Data* stage = TableManager::Stage->Find(stageIndex);
    if (!stage) throw PlaytestFailure("there is no such stage");
    if (TableManager::Theme->Find(stage->Theme)->Type == E_GameType::Main)
        UserDataManager::Inst->Stage->SaveStageByIndex(stageIndex);

    const Handle<GameScene> previous = GameScene::Inst;
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game, {{"StageIndex", stageIndex}});
    _game.Await([&] { return !previous && GameScene::Inst && GameScene::Inst->IsOpen(); }, "the stage to load");
}

void StagePlayer::Play(float seconds) {
    using enum E_GameState;
    for (const double end = Time::UnscaledElapsed() + seconds; Time::UnscaledElapsed() < end;) {
        const E_GameState state = GameScene::Inst->GameState();
        if (state == END || state == CONTINUE_END || state == CONTINUE_FAIL) return;
        if (state == RUN && !UseMachines()) MakeUnits();
        _game.Wait(SECONDS_BETWEEN_MOVES);
    }
}

bool StagePlayer::UseMachines() {
    CookArea& kitchen = *GameScene::Inst->Field->Cook();
    std::optional<Vec2> place;
    kitchen.IterateCookArea([&](CookAreaMachine* machine) {
        if (machine->CookLevel == E_CookLevel::Cook || machine->CookLevel == E_CookLevel::Burn)
            place = machine->GetPos();
        return place.has_value();
    });
    for (MergeUnit* unit : UnitsAtRest()) {
        if (!place && unit->OrderReqItem_IsMatched && kitchen.GetEmptyMachine(unit->MergeData()->Type))
            place = unit->GetRootPos();
    }
    if (place) _game.Tap(OnScreen(*place));
    return place.has_value();
}

bool StagePlayer::MakeUnits() {
    const std::vector<const Table_Merge_Data*> missing = MissingDishes();
    if (missing.empty()) return false;
    const Table_Merge_Data& dish = *missing.front();

    Vec2Int cell;
    const bool hasRoom = GameScene::Inst->Field->Merge()->Func_SearchEmpty.GetEmptyIndexInOrder(cell);
    std::map<const Table_Merge_Data*, MergeUnit*> spare;
    MergeUnit* spawner = nullptr;
    for (MergeUnit* unit : UnitsAtRest()) {
        const Table_Merge_Data* data = unit->MergeData();
        if (data->Level == 0 && data->Type == dish.Type) spawner = unit;
        const bool isUseful = !hasRoom || (data->Type == dish.Type && data->Level < dish.Level);
        if (data->Level == 0 || unit->OrderReqItem_IsMatched || !isUseful) continue;

        if (MergeUnit* twin = std::exchange(spare[data], unit)) {
            _game.Drag(OnScreen(unit->GetRootPos()), OnScreen(twin->GetRootPos()));
            return true;
        }
    }
    if (spawner && hasRoom) _game.Tap(OnScreen(spawner->GetRootPos()));
    return spawner && hasRoom;
}

void StagePlayer::FollowTutorial(int maxTouches) {
    const auto isOffered = [] { return Offered("Finger") || Offered("HoleButton") || Offered("Skip"); };
    _game.Await(isOffered, "a lesson to begin", 20);

    for (int touches = 0; touches < maxTouches && TutorialManager::Inst->IsProgressTutorial(); ++touches) {
        const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData();
        if (step->IsArrow > 0 && !Offered("Hole"))
            throw PlaytestFailure(fmt::format("step {} points at nothing", step->Index));

        if (Node* button = Offered("Skip") ? Offered("Skip") : Offered("HoleButton")) {
            _game.Tap(Target::CenterOf(*button));
        } else {
            const Rect hole = Offered("Hole")->WorldRect();
            const Vec2 reach{hole.Width() / 4, 0};
            _game.Drag(OnScreen(hole.Center() - reach), OnScreen(hole.Center() + reach));
        }
        _game.Await(
            [&] {
                return !TutorialManager::Inst->IsProgressTutorial() ||
                       (TutorialManager::Inst->TutorialData() != step && isOffered());
            },
            fmt::format("what follows step {}", step->Index), 20);
    }
}
