/*
 * Builds a stage's cooking machines from pooled visuals and finds them again by state, identifier
 * or touch position. Init groups the points by type and fills the pools, so it has to finish
 * before the first OnReset, which takes the old machines down and builds the opening set. Lookups
 * that return a machine run through FindMachine, which walks _machines in the order of creation.
 * The area owns the machines, so a pointer from a lookup holds only until the next OnReset.
 */
#include "game/kitchen/CookArea.h"

#include "data/TableUtil.h"
#include "game/board/FieldRect.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "ui/framework/UIManager.h"

REGISTER_COMPONENT(CookArea, Component)

namespace {

constexpr int BUBBLE_LAYER = 3;

}  // namespace

Task<> CookArea::Init() {
    GameScene::Inst->AddCameraUpdateEvent(this, [this](Vec2 extraSize) { OnCameraUpdate(extraSize); });
    for (MachinePoint* point : GetNode()->GetComponentsInChildren<MachinePoint>()) {
        point->Init();
        _machinePoints[point->UnitType()].emplace_back(point);
    }

    const int theme = GameScene::Inst->StageData->Theme;
    for (const auto& [type, points] : _machinePoints) {
        // Types that cannot be cooked keep their points but get no visuals loaded.
        if (!TableUtil::Merge_IsTypeCookPossible(type)) continue;
        const Handle<ResourceAsset> stand =
            co_await ResourceManager::Inst->GetPrefabAsset(fmt::format("Game/Machine/Machine_{}", type), GetNode());
        const Handle<ResourceAsset> machine =
            co_await ResourceManager::Inst->GetPrefabAsset(fmt::format("Game/Machine/{}_{}", type, theme), GetNode());
        _machineAssets[type].MainAsset.Init(stand.Get());
        _machineAssets[type].SubAsset.Init(machine.Get());
    }

    const Handle<UI_CookBubble> bubble =
        co_await UIManager::Inst->LoadFieldUI<UI_CookBubble>("UI_CookBubble", BUBBLE_LAYER, {});
    _uiCookBubblePool.Init(bubble.Get());
}

void CookArea::OnReset() {
    // A dish that is being dragged has to be back on its machine before that is pooled.
    for (const auto& machine : _machines) machine->ResetMachine();
    // The machines go before their bubbles and visuals are pooled, so none is left pointing at
    // something that a pool may hand out again.
    _machines.clear();
    _uiCookBubblePool.PushAll();
    for (auto& [type, assets] : _machineAssets) {
        // The machines were popped onto the stands, so they leave before the stands are pooled.
        assets.SubAsset.PushAll();
        assets.MainAsset.PushAll();
    }

    for (const auto& [type, points] : _machinePoints) {
        for (MachinePoint* point : points) point->OnReset(_machineAssets[type].MainAsset.Pop());
        // The limit may exceed the number of points: with 2 points and a limit of 3, order 2 makes
        // AddCookMachine return null and adds nothing.
        for (int order = 0; order < GetMachineLimitCount(type); ++order) AddCookMachine(type, order);
    }
}

int CookArea::GetMachineLimitCount(E_MergeType type) const {
    if (!TableUtil::Merge_IsTypeCookPossible(type)) return 0;
    // A cookable type other than Food counts by the drink upgrade.
    const E_BuffType upgrade = type == E_MergeType::Food ? E_BuffType::AddFoodTool : E_BuffType::AddDrinkTool;
    return static_cast<int>(GameScene::Inst->Data->GetUpgradeValueOnStart(upgrade, 1));
}

CookAreaMachine* CookArea::AddCookMachine(E_MergeType type, int order) {
    const auto* points = _machinePoints.TryGet(type);
    if (!points || order < 0 || order >= std::ssize(*points)) return nullptr;
    MachinePoint* point = (*points)[order];
    ResourceAsset* visual = point->Machine ? _machineAssets[type].SubAsset.Pop(point->Machine) : nullptr;
    if (!visual) return nullptr;
    visual->SetLocalPos({});
    visual->SetLocalScale({1, 1});

    CookAreaMachine* machine =
        _machines.emplace_back(std::make_unique<CookAreaMachine>(point, order, visual->Tr())).get();
    // ResetMachine also hides the bubble, so the machine must have it by then.
    machine->SetBubble(_uiCookBubblePool.Pop());
    machine->ResetMachine();
    return machine;
}

int CookArea::GetCookMachineCount(E_MergeType type) const {
    return static_cast<int>(
        std::ranges::count_if(_machines, [type](const auto& machine) { return machine->Type == type; }));
}

CookAreaMachine* CookArea::GetEmptyMachine(E_MergeType type) const {
    return FindMachine(
        [type](CookAreaMachine* machine) { return machine->Type == type && machine->CookLevel == E_CookLevel::None; });
}

CookAreaMachine* CookArea::GetTargetMachine(int identifier) const {
    return FindMachine([identifier](CookAreaMachine* machine) { return machine->Identifier == identifier; });
}

bool CookArea::OnInput_TryGetMachine(Vec2 position, IInputUnit*& unit) const {
    unit = MachineAt(position);
    return unit != nullptr;
}

bool CookArea::OnDragEnd_GetCookMachine(Vec2 position, CookAreaMachine*& machine) const {
    machine = MachineAt(position);
    return machine != nullptr;
}

bool CookArea::OnInput_SingleClick(Vec2 position) {
    CookAreaMachine* machine = MachineAt(position);
    if (!machine) return false;
    // The popup opens only for a dish that is still cooking in a season. Other taps, even on an
    // empty machine, go to the stage module and count as handled.
    if (machine->CookLevel == E_CookLevel::Merge && GameScene::Inst->GetCurrentGameType() == E_GameType::Season) {
        machine->GetCookModule()->OpenTimeReducePopup();
    } else {
        GameScene::Inst->StageModule->Process_TouchedCook(machine, machine);
    }
    return true;
}

void CookArea::OnCameraUpdate(Vec2) {
    for (const auto& machine : _machines) machine->PlaceBubble();
}

CookAreaMachine* CookArea::FindMachine(const FindCookMachineDelegate& matches) const {
    // By index, because a visitor may add machines.
    for (size_t i = 0; i < _machines.size(); ++i) {
        // The entry is read again after the call, since a visitor that adds machines may have
        // moved the vector's storage. Added machines are visited too, because the size is checked
        // on every round.
        if (matches(_machines[i].get())) return _machines[i].get();
    }
    return nullptr;
}

CookAreaMachine* CookArea::MachineAt(Vec2 position) const {
    return FindMachine([position](CookAreaMachine* machine) {
        return machine->Rect && machine->Rect->GetIsContainByWorldPos(position);
    });
}
