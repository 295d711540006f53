/*
 * Sorts out what a tap, a serve, a cooking request or a level change leads to, and carries it out
 * on the board, the machines and the counter. A tap is routed by the kind of unit, and each route
 * asks the stage's module or the counter before anything is used up. Serving has two halves,
 * finding the order and applying the result, which auto-serve separates by the flight of an icon.
 * ResetModule must come first, since most requests go straight to the module.
 */
#include "game/stage/StageProcess.h"

#include "app/ManagerRoot.h"
#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/CookModule.h"
#include "game/kitchen/SellArea.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/kitchen/orders/Order.h"
#include "game/stage/GameScene.h"
#include "game/stage/modules/MainBonusStageModule.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "game/stage/modules/TutorialStageModule.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/ingame/field/UI_OrderList.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"

using Game::Order::Order;
using Game::Order::OrderElement;

namespace {

constexpr int TEXT_MACHINES_BUSY = 3003;
constexpr int TEXT_CANNOT_RAISE = 3011;
constexpr int TEXT_CANNOT_LOWER = 3013;

// Difficulty matters only to the main game; a game type without its own module gets the base one,
// which refuses everything.
std::unique_ptr<BaseStageModule> MakeModule(E_GameType gameType, int difficulty) {
    switch (gameType) {
        case E_GameType::Tutorial:
            return std::make_unique<TutorialStageModule>();
        case E_GameType::Season:
            return std::make_unique<SeasonStageModule>();
        case E_GameType::Main:
            return difficulty == 0 ? std::make_unique<MainBonusStageModule>() : std::make_unique<MainStageModule>();
        default:
            return std::make_unique<BaseStageModule>();
    }
}

// The food spawner answers only from the stage that introduces it.
bool IsSpawnerUnlocked(E_MergeType type) {
    return type != E_MergeType::Food || ManagerRoot::IS_SIMULATOR || TutorialManager::Inst->IsTutoFinish() ||
           UserDataManager::Inst->Account->IsClearProgressTutorialGroup(E_Content::AppearSpawner);
}

void CollectCoin(MergeUnit& coin) {
    // 0 leaves the number of icons to the effect.
    const int level = coin.MergeData()->Level;
    // Levels 1, 2 and 3 give 1, 2 and 4 icons; any other level gives 0.
    const int iconCount = level >= 1 && level <= 3 ? 1 << (level - 1) : 0;
    UserDataManager::Inst->Goods->AddGoods(E_Item::Coin, coin.MergeData()->Price)
        .FlyStartTransform(coin.GetRootPos())
        .FlyCustomQuantity(iconCount);
    // Last, because the price and the starting point of the icons are read from the coin.
    coin.Kill();
}

// Tells the player when there is none.
CookAreaMachine* FindFreeMachine(E_MergeType type) {
    CookAreaMachine* machine = GameScene::Inst->Field->Cook()->GetEmptyMachine(type);
    if (!machine) UIManager::Inst->ShowToastMessage(TEXT_MACHINES_BUSY, "요리 도구가 모두 사용 중입니다.");
    return machine;
}

// Picks a level at random by the weights of the rate row that the player's upgrade selects.
// `levels` and `weights` run in parallel: for levels 1 and 2 with weights 70 and 30, a drawn index
// of 1 means level 2.
int DrawSpawnLevel(E_MergeType type) {
    const E_BuffType upgrade = type == E_MergeType::Drink ? E_BuffType::RateDrinkUnit : E_BuffType::RateFoodUnit;
    const auto* rates =
        TableManager::MergeRate->Find(static_cast<int>(GameScene::Inst->Data->GetUpgradeValue(upgrade)));
    if (!rates) return 1;

    std::vector<int> levels, weights;
    for (const auto& [level, rate] : *rates) {
        levels.push_back(level);
        weights.push_back(rate->Ratio);
    }
    const int drawn = Util::GetRandomResult(weights);

    const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData();
    // A lesson step that names a level overrides the draw, so that the lesson gets the unit it
    // needs. A negative draw picked nothing and falls back to level 1.
    if (step && step->SubTarget >= 1) return step->SubTarget;
    return drawn < 0 ? 1 : levels[drawn];
}

}  // namespace

void StageProcess::ResetModule(E_GameType gameType, int difficulty) {
    // The old module is destroyed here, so a pointer got from TryGetModule must not be kept across
    // a reset.
    Module = MakeModule(gameType, difficulty);
}

Task<> StageProcess::SetStage() {
    return Module ? Module->SetStage() : Task<>();
}

void StageProcess::StartGame() {
    // Blocks under the same key that the main module passes to StartTutorial at the end of its
    // opening, so this has to come before the module starts.
    TutorialManager::Inst->BlockUITutorial("StartGame");
    if (Module) Module->StartStage();
}

bool StageProcess::Process_TouchedUnit(MergeUnit* unit) {
    if (!unit || !unit->MergeData() || unit->UnitState() == MergeUnit::E_UnitState::None) return false;

    const E_MergeType type = unit->MergeData()->Type;
    // Spawners are told apart first, because they carry the type of what they make and would
    // otherwise be taken for a unit of that type.
    if (unit->UnitDataType() == MergeUnit::E_UnitType::Spawner) {
        if (IsSpawnerUnlocked(type)) Module->SpawnUnit(type, unit->GetRootPos());
    } else if (type == E_MergeType::Coin) {
        CollectCoin(*unit);
    } else if (type == E_MergeType::Bread) {
        // Bread needs no machine: the unit on the board is both the item to serve and the owner to
        // clear if nobody wants it.
        Process_TouchedCook(unit, unit);
    } else if (unit->UnitCookLevel() == E_CookLevel::Merge) {
        Process_MergeToCook(unit);
    }
    return true;
}

void StageProcess::Process_TouchedCook(ICookModuleListener* owner, IOrderReqItem* item) {
    // The sound, the mission count and the item's own clean-up follow only a serve that the
    // counter accepted.
    if (!Process_GiveOrder(item, true)) return Module->OnCookGiveOrderFail(owner);

    SoundManager::Inst->PlaySFX("sfx_finish_order");
    UserDataManager::Inst->Mission->SaveMission(E_MissionType::CookingServe, 1);
    item->OrderReqItem_OnGiveOrderSuccess();
}

bool StageProcess::Process_MergeToCook(MergeUnit* unit, CookAreaMachine* machine) {
    if (!unit || !unit->IsCookReady() || !Process_StartCook(unit->MergeData(), machine)) return false;
    // The unit is used up only once a machine has taken it; after any refusal it stays on the
    // board.
    unit->Kill();
    return true;
}

bool StageProcess::Process_StartCook(const Table_Merge_Data* unit, CookAreaMachine* machine) {
    // Permission comes before the search for a machine, so an unwanted dish brings the module's
    // toast and not the one about busy machines.
    if (!unit || !Module->GetCookPossible(unit)) return false;
    if (!machine) machine = FindFreeMachine(unit->Type);
    // A machine named by the caller may be of another type or still hold a dish, so both are
    // checked here and refused without a toast.
    if (!machine || machine->Type != unit->Type || machine->CookLevel != E_CookLevel::None) return false;
    return machine->GetCookModule()->TryRunCookProcess(machine, unit);
}

bool StageProcess::Process_ForceMergeToCook(MergeUnit* unit, CookAreaMachine* machine, std::optional<float> cookTime) {
    if (!unit || !unit->MergeData()) return false;
    if (!machine) machine = FindFreeMachine(unit->MergeData()->Type);
    // The cook module is asked directly, past the module's permission and the checks of
    // Process_StartCook, and it alone decides whether the cooking starts.
    return machine && machine->GetCookModule()->TryRunCookProcess(machine, unit->MergeData(), cookTime);
}

bool StageProcess::Process_GiveOrder(IOrderReqItem* item, bool InIsDirectApply, std::shared_ptr<Order>& order,
                                     OrderElement*& element) {
    // Cleared first, so that after a refusal the caller never sees an order from an earlier call.
    order = nullptr;
    element = nullptr;
    if (!item) return false;

    const E_OrderGiveResult result = item->OrderReqItem_GetResult();
    if (!GameScene::Inst->Field->Sell()->GiveOrder(item->OrderReqItem_GetIndex(), result, order, element)) return false;
    // The result is read once, so the counter and the order work with the same value even if the
    // item changes in between.
    if (InIsDirectApply) order->ApplyGiveResult(element, result);
    return true;
}

// Drops the order and the element, so a caller that wants to apply the result later needs the
// other overload.
bool StageProcess::Process_GiveOrder(IOrderReqItem* item, bool InIsDirectApply) {
    std::shared_ptr<Order> order;
    OrderElement* element = nullptr;
    return Process_GiveOrder(item, InIsDirectApply, order, element);
}

// Finds the order at once but pays only when the icon lands. Items that ignore the boost, or whose
// result is not a success, are left for the player.
bool StageProcess::Process_AutoServe(IOrderReqItem* item) {
    if (!item || !item->OrderReqItem_IsListenAutoBoost() ||
        item->OrderReqItem_GetResult() != E_OrderGiveResult::Success)
        return false;

    std::shared_ptr<Order> order;
    OrderElement* element = nullptr;
    if (!Process_GiveOrder(item, false, order, element)) return false;

    // An icon that is still in the air at a retry must not pay into the next attempt.
    const auto pay =
        Bind(Module.get(), [order, element] { order->ApplyGiveResult(element, E_OrderGiveResult::Success); });
    GameScene::Inst->Effect->ShowFlyIcon_AutoServe(element->Unit->Icon, item->GetPos(),
                                                   order->UI->GetOrderElemPos(element->IndexInList), pay);
    // The item is told after its position has been read for the icon, since it may empty itself on
    // success.
    item->OrderReqItem_OnGiveOrderSuccess();
    return true;
}

bool StageProcess::GenerateOrder(int slot, std::shared_ptr<Order>& order) {
    // A negative slot and a missing module both give null, which is reported as false.
    order = slot >= 0 && Module ? Module->GetOrderInstance(slot) : nullptr;
    return order != nullptr;
}

const Table_Merge_Data* StageProcess::Process_GetNewUnitData(E_MergeType type) {
    // The draw is capped by the module: a drawn level 3 under a cap of 2 makes a level 2 unit.
    return GameScene::Inst->Data->GetUnitData(type, std::min(DrawSpawnLevel(type), Module->GetMaxMergeLevel()));
}

const Table_Merge_Data* StageProcess::Process_GetLevelUpData(const Table_Merge_Data* unit, int LevelAddAmount) {
    if (!unit) return nullptr;

    // Only a merge reaches the top level.
    const int level = unit->Level + LevelAddAmount;
    // With a top level of 10, raising a level 8 unit by 1 gives 9 and passes, while 9 would reach
    // 10 and is refused. Lowering level 1 gives 0 and is refused as well.
    const bool isTooHigh = level >= GameScene::Inst->Data->GetUnitMaxLevel(unit->Type);
    if (isTooHigh || level <= 0) {
        UIManager::Inst->ShowToastMessage(isTooHigh ? TEXT_CANNOT_RAISE : TEXT_CANNOT_LOWER);
        return nullptr;
    }
    return GameScene::Inst->Data->GetUnitData(unit->Type, level);
}

const Table_Merge_Data* StageProcess::Process_GetMergeData(const Table_Merge_Data* unit) {
    // The module shows the toast for a refusal, so callers need only test for null.
    return unit && Module->GetIsMergeAvailableData(unit) ? GameScene::Inst->Data->GetNextUnitData(unit) : nullptr;
}
