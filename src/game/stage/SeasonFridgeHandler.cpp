/*
 * Keeps one item for each unit stored in the season's refrigerator and tells the counter whenever
 * one comes or goes. At the start of a game the list is filled from the saved data, and from then
 * on the save's add and remove events keep it in step. A request from the refrigerator screen only
 * serves or places the unit; its item leaves the list later, when the remove event arrives.
 */
#include "game/stage/SeasonFridgeHandler.h"

#include "data/tables/StageRecords.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameScene.h"
#include "game/stage/SeasonFridgeItem.h"
#include "game/stage/StageProcess.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

namespace {

constexpr int TEXT_BOARD_FULL = 3201;
constexpr int TEXT_NOT_ORDERED = 3203;

}  // namespace

SeasonFridgeHandler::SeasonFridgeHandler() = default;

SeasonFridgeHandler::~SeasonFridgeHandler() = default;

void SeasonFridgeHandler::OnGameStart() {
    InitList();
    InitEvents();
}

void SeasonFridgeHandler::InitList() {
    _seasonFridgeItems.clear();
    for (const auto& [level, compartment] : UserDataManager::Inst->Season->GetAllRefrigeratorData()) {
        if (!IsEnumMember(level)) continue;
        for (const auto& [slot, unitIndex] : compartment.Units) OnFridgeAdd(level, unitIndex);
    }
}

void SeasonFridgeHandler::InitEvents() {
    UserData_Season& season = *UserDataManager::Inst->Season;
    // Subscribed after the list is filled. Each assignment replaces the handler of the game
    // before, so a replay does not add a unit twice.
    season.OnRefrigeratorAddEvent = Bind(this, [this](E_CookLevel level, int unit) { OnFridgeAdd(level, unit); });
    season.OnRefrigeratorRemoveEvent = Bind(this, [this](E_CookLevel level, int unit) { OnFridgeRemove(level, unit); });
}

SeasonFridgeItem* SeasonFridgeHandler::FindAvailable(E_CookLevel level, int unitIndex) const {
    for (const auto& item : _seasonFridgeItems) {
        // Equal units have an item each, and the first one still available is taken, so one
        // removal drops one of two.
        if (item->IsAvailable && item->CookLevel == level && item->UnitIndex == unitIndex) return item.get();
    }
    return nullptr;
}

void SeasonFridgeHandler::OnFridgeAdd(E_CookLevel level, int unitIndex) {
    _seasonFridgeItems.push_back(std::make_unique<SeasonFridgeItem>(level, unitIndex));
    GameScene::Inst->Field->Sell()->UpdateReqItem(_seasonFridgeItems.back().get());
}

void SeasonFridgeHandler::OnFridgeRemove(E_CookLevel level, int unitIndex) {
    SeasonFridgeItem* removed = FindAvailable(level, unitIndex);
    if (!removed) return;
    // The item is disabled before the counter looks at it again, so that it no longer counts as
    // available, and erased last because the counter is handed its bare pointer.
    removed->OnRemoved();
    GameScene::Inst->Field->Sell()->UpdateReqItem(removed);
    std::erase_if(_seasonFridgeItems, [removed](const auto& item) { return item.get() == removed; });
}

bool SeasonFridgeHandler::ProcessFridgeItemFromPopup(E_CookLevel level, const Table_Merge_Data* unit) {
    if (!unit) return false;

    if (level == E_CookLevel::Cook) {
        // With no such unit stored the lookup gives null, which the serve refuses, so one toast
        // covers both cases.
        if (GameScene::Inst->StageModule->Process_GiveOrder(FindAvailable(level, unit->Index), true)) return true;
        UIManager::Inst->ShowToastMessage(TEXT_NOT_ORDERED);
    } else if (level == E_CookLevel::Merge) {
        MergeBoard& board = *GameScene::Inst->Field->Merge();
        if (Vec2Int cell; board.Func_SearchEmpty.GetEmptyIndexInOrder(cell)) {
            board.PutNewUnit(unit, cell.x, cell.y, E_CookLevel::Merge);
            return true;
        }
        UIManager::Inst->ShowToastMessage(TEXT_BOARD_FULL);
    }
    return false;
}
