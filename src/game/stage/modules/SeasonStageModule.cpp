/*
 * Runs the season game on progress kept in the saved season data rather than in this class. Energy
 * buys units for the board, and cooking a dish of a new level raises the recipe level, which
 * widens both what may be cooked and what customers order. The board and the machines report
 * changes to the On... methods, which save them and count missions. Units reach the refrigerator
 * by dragging, or when a cooked dish could not be given to an order; both ways go through
 * TryThrowToRefrigerator.
 */
#include "game/stage/modules/SeasonStageModule.h"

#include "app/EffectManager.h"
#include "app/TimeManager.h"
#include "data/TableManager.h"
#include "engine/core/Random.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/MachinePoint.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/kitchen/orders/SeasonOrder.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/ingame/hud/UIBase_SeasonGame.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Season.h"

using namespace Game::Order;

namespace {

constexpr int TEXT_BOARD_FULL = 3000;
constexpr int TEXT_COOK_PREVIOUS_FIRST = 3004;
constexpr int TEXT_FRIDGE_FULL = 3202;
constexpr int MOST_DISHES_PER_ORDER = 3;
constexpr int NEW_MARK_SORTING_ORDER = 1000;

UserData_Season& Saved() {
    return *UserDataManager::Inst->Season;
}

MergeBoard& Board() {
    return *GameScene::Inst->Field->Merge();
}

// Needs a unit that the merge table holds; both callers have passed TryThrowToRefrigerator, which
// looks it up first.
int IconOf(int storedUnit) {
    return TableManager::Merge->Find(storedUnit)->Icon;
}

// False while the saved state is being brought back, which must not be written or counted again. A tutorial step plays
// while the stage is paused.
bool IsPlaying() {
    const E_GameState state = GameScene::Inst->GameState();
    return state == E_GameState::RUN || state == E_GameState::PAUSE;
}

}  // namespace

std::shared_ptr<Order> SeasonStageModule::GetOrderInstance(int slot) {
    std::vector<OrderElement> elements = GetRandomOrderElements();
    if (elements.empty()) return nullptr;

    auto order = std::make_shared<SeasonOrder>();
    order->Init(slot, E_CustomerType::Default, std::move(elements));
    return order;
}

std::vector<OrderElement> SeasonStageModule::GetRandomOrderElements() {
    const GameData& data = *GameScene::Inst->Data;
    const int recipeLevel = Saved().GetRecipeLevel();
    // Recipe level 4 with a maximum of 10 gives 5, so each level is drawn with Range(1, 6). If the
    // maximum is below 1, the list stays empty and GetOrderInstance returns no order.
    const int topLevel = std::min(recipeLevel + 1, data.GetUnitMaxLevel());
    const int count = recipeLevel == 0 ? 1 : Random::Range(1, MOST_DISHES_PER_ORDER + 1);

    std::vector<OrderElement> elements;
    for (int i = 0; i < count && topLevel >= 1; ++i)
        elements.emplace_back(i, data.GetDefaultUnitType(), Random::Range(1, topLevel + 1), 1, 0);
    return elements;
}

bool SeasonStageModule::GetCookPossible(const Table_Merge_Data* unit) {
    if (!unit) return false;
    // At recipe level 3 a level 4 unit passes (3 >= 3), while a level 5 unit is refused with the
    // message (3 < 4).
    if (Saved().GetRecipeLevel() >= unit->Level - 1) return true;
    UIManager::Inst->ShowToastMessage(TEXT_COOK_PREVIOUS_FIRST, "이전 레벨의 음식을 완성해야 요리할 수 있어요");
    return false;
}

void SeasonStageModule::SpawnUnit(E_MergeType type, Vec2 spawnerPosition) {
    // Checked before the charge, so a full board costs no energy.
    if (Vec2Int cell; !Board().Func_SearchEmpty.GetEmptyIndexInOrder(cell))
        return UIManager::Inst->ShowToastMessage(TEXT_BOARD_FULL);

    UserDataManager::Inst->Goods->MinusGoods(E_Item::Energy, 1, [&](E_Item, int, bool isPaid) {
        if (!isPaid) return;
        Board().AddUnitFromSpawner(type, spawnerPosition);
        Saved().SaveMission(E_SeasonPassMissionType::CreateDough, 1);
    });
}

void SeasonStageModule::ApplyOrderElemResult(E_OrderGiveResult, int earnedCoins) {
    UserDataManager::Inst->Goods->AddGoods(E_Item::Coin, earnedCoins).DisableFlyEffect();
    Saved().SaveMission(E_SeasonPassMissionType::GetMoney, earnedCoins);
    Saved().SaveMission(E_SeasonPassMissionType::OrderCustomer, 1);
}

bool SeasonStageModule::Input_IsDragPossible(E_InputUnitType type) const {
    return type == E_InputUnitType::MergeUnit || type == E_InputUnitType::CookUnit;
}

void SeasonStageModule::OnMergeSuccess(Vec2 mergedPosition) {
    // Narrower than IsPlaying: merges during a pause do not count towards a coin.
    if (GameScene::Inst->GameState() != E_GameState::RUN) return;

    const int count = Saved().MergeCount() + 1;
    // With SeasonCoinMerge at 10, a saved count of 8 becomes 9, and a saved 9 earns the coin and
    // goes back to 0.
    const bool earnsCoin = count >= TableManager::Config_Setting->SeasonCoinMerge;
    Saved().SetMergeCount(earnsCoin ? 0 : count);

    const Table_Merge_Data* coin = GameScene::Inst->Data->GetUnitData(E_MergeType::Coin, 1);
    if (Vec2Int cell; earnsCoin && coin && Board().Func_SearchEmpty.GetEmptyIndexInOrder(cell))
        Board().PutNewUnit(coin, cell.x, cell.y, E_CookLevel::Merge, true, mergedPosition);
}

void SeasonStageModule::OnPutUnit(int x, int y, MergeUnit* unit) {
    if (IsPlaying()) Saved().SaveBoardStatus(x, y, unit ? unit->MergeData() : nullptr);
}

void SeasonStageModule::OnCookMachineLevelChange(CookAreaMachine* machine) {
    const E_CookLevel level = machine->Cook_GetLevel();
    const int identifier = machine->Cook_GetModuleIndex();

    // A cooked dish leaves the machine's record in place; it is removed when the machine reports
    // None.
    if (IsPlaying()) {
        const DateTime now = TimeManager::Inst->GetRealElapsedTimeAsDateTime();
        if (level == E_CookLevel::None) Saved().RemoveCookStatus(identifier);
        if (level == E_CookLevel::Merge)
            Saved().SaveCookStatus({identifier, machine->Cook_GetUnitIndex(), now.ToString(), 0});
        if (level == E_CookLevel::Cook) Saved().SaveMission(E_SeasonPassMissionType::CookingFood, 1);
    }

    const Table_Merge_Data* dish = TableManager::Merge->Find(machine->Cook_GetUnitIndex());
    // Outside the IsPlaying check, so a dish reported as cooked while the saved state is brought
    // back can still raise the recipe level.
    if (level == E_CookLevel::Cook && dish && SetNewRecipeLevel(dish->Level))
        ShowNewEffect(machine, machine->Point->GetNode());
}

void SeasonStageModule::OnAddCookTime(ICookModuleListener* owner, int seconds) {
    std::optional<UD_SeasonCook> cook = Saved().GetTargetCookData(owner->Cook_GetModuleIndex());
    if (!IsPlaying() || seconds <= 0 || !cook) return;

    // cook is a copy, so the sum has to be saved back. Additions pile up: 30 seconds and then 60
    // give 90.
    cook->AddTime += seconds;
    Saved().SaveCookStatus(*cook);
    Saved().SaveMission(E_SeasonPassMissionType::SpeedCooking, 1);
}

bool SeasonStageModule::SetNewRecipeLevel(int level) {
    // A level that does not raise the recipe level ends here, so cooking the same dish again
    // counts no mission and opens no popup.
    if (!Saved().TryAddRecipeLevel(level)) return false;
    Saved().SaveMission(E_SeasonPassMissionType::CompleteBread, level);
    TryClearSeason();
    return true;
}

bool SeasonStageModule::TryClearSeason() {
    // With a maximum of 10, level 9 returns false and level 10 opens the popup. Nothing remembers
    // that it was shown, so a further call opens it again.
    if (Saved().GetRecipeLevel() < GameScene::Inst->Data->GetUnitMaxLevel()) return false;
    ShowSuccessPopup();
    return true;
}

void SeasonStageModule::ShowSuccessPopup() {
    const GameData& data = *GameScene::Inst->Data;
    UIManager::Inst->ShowPopupUI("UI_Popup_Season_Success", E_UIDir::Game,
                                 {{"UnitGroupID", data.GetUnitTypeGroupID(data.GetDefaultUnitType())}});
}

void SeasonStageModule::ShowNewEffect(IInputUnit* unit, Node* target) {
    // The entry comes before the effect has loaded, so that a tap in between calls it off.
    if (!_newCookEffects.try_emplace(unit).second) return;

    const auto keep = [this, unit](VFXObject* effect) {
        // A tap may have removed the entry during loading, and a later dish may have started a
        // second load for the same unit. The first effect to arrive fills the entry; one that
        // finds it gone or filled is killed, which leaves a single mark.
        const auto mark = _newCookEffects.find(unit);
        if (mark == _newCookEffects.end() || mark->second) return effect->Kill();
        mark->second = effect;
    };
    EffectManager::Inst->ShowVFX("Fx_New", target, target->Position(), SortingLayer::Default, NEW_MARK_SORTING_ORDER,
                                 true, Bind(this, keep));
}

void SeasonStageModule::RemoveNewEffect(IInputUnit* unit) {
    if (const auto mark = _newCookEffects.extract(unit)) mark.mapped().Kill();
}

Vec2 SeasonStageModule::GetRefrigeratorPos() const {
    return _seasonUI ? _seasonUI->DragInPos() : Vec2{};
}

// True means the unit is now stored, and the caller must remove the original or it would exist
// twice. Unknown units and those of level 0 are refused without a message.
bool SeasonStageModule::TryThrowToRefrigerator(E_CookLevel level, int unitIndex) {
    const Table_Merge_Data* unit = TableManager::Merge->Find(unitIndex);
    if (!unit || unit->Level == 0) return false;
    if (!Saved().AddRefrigeratorUnit(level, unitIndex)) {
        UIManager::Inst->ShowToastMessage(TEXT_FRIDGE_FULL);
        return false;
    }
    if (level == E_CookLevel::Merge) Saved().SaveMission(E_SeasonPassMissionType::KeepDough, 1);
    return true;
}

void SeasonStageModule::Input_ProcessDragEnd(Vec2 position, IInputUnit* unit) {
    const IRefrigeratorItem* item = unit ? unit->RefrigeratorItem() : nullptr;
    if (!item || !_seasonUI->IsPosInRefrigeratorArea(position)) return;

    // Level and index are read before Input_Kill, because item comes from the unit that is about
    // to go.
    const E_CookLevel level = item->Refrigerator_GetLevel();
    const int unitIndex = item->Refrigerator_GetIndex();
    if (!TryThrowToRefrigerator(level, unitIndex)) return;
    unit->Input_Kill();
    GameScene::Inst->Effect->ShowFlyIcon_DragInRefrigerator(level, IconOf(unitIndex), position, GetRefrigeratorPos());
}

void SeasonStageModule::OnCookGiveOrderFail(ICookModuleListener* owner) {
    if (!owner || owner->Cook_GetLevel() != E_CookLevel::Cook) return;

    const int unitIndex = owner->Cook_GetUnitIndex();
    // If the refrigerator refuses the dish, it stays on the machine.
    if (!TryThrowToRefrigerator(E_CookLevel::Cook, unitIndex)) return;
    GameScene::Inst->Effect->ShowFlyIcon_FlyToRefrigerator(E_CookLevel::Cook, IconOf(unitIndex), owner->Cook_GetPos(),
                                                           GetRefrigeratorPos());
    // Emptied last, since the dish and its position are read from the machine above.
    owner->Cook_SetEmpty();
}
