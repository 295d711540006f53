/*
 * Shows one refrigerator compartment at a time and carries out what the player does to its cells.
 * Opening looks up the stage module, caches the theme's slot offers, picks a page and draws it.
 * One pool of cells serves all pages, so ShowPage takes every cell back and FillCells deals them
 * out again from the user data. Taps, drops and purchases change the user data first and then
 * refresh the page, so a cell pointer no longer stands for the same slot after a change.
 */
#include "ui/ingame/season/UIPopup_Inventory.h"

#include "app/EffectManager.h"
#include "data/ConfigData.h"
#include "data/TableManager.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIDragObject.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Season.h"

REGISTER_COMPONENT(UIPopup_Inventory, UIPopup, _pageObjects, _baseElement, _trashDragInArea)

namespace {

constexpr int NEEDS_PASS_STRING = 3024;
constexpr int ABOVE_POPUPS = static_cast<int>(E_UILayer::UI_Popup) + 1;

}  // namespace

void UIPopup_Inventory::OnUIInit() {
    UIPopup::OnUIInit();
    const auto bindCell = [this](InventoryElements* cell) {
        cell->OnInit([this](InventoryElements* tapped) {
            // The state is checked at the tap, so cells do not react while the popup is opening or
            // closing.
            if (UIState() == E_UIState::Opened) OnElementClick(tapped);
        });
        cell->DragMoudle->DragEndEvent = [this, cell](Vec2 position) { OnElementDrop(cell, position); };
    };
    _elementPool.Init(_baseElement, bindCell, [](InventoryElements* cell) { cell->OnReset(); });

    for (const InventoryElemObjects& page : _pageObjects) {
        // Each page has its own set of tabs, and a tab's index in the list is the page it opens.
        for (int i = 0; i < std::ssize(page.Buttons); ++i) page.Buttons[i]->SetListener([this, i] { ShowPage(i); });
    }
}

void UIPopup_Inventory::OnUIOpen() {
    SetSeasonStageModule();
    // Has to come before the refresh, since FillCells takes the offer cell from this cache.
    CacheStorageData(GetParam<int>("ThemeIndex"));
    SetCurrentPage();
    RefreshCurrentPage();
}

// Without a game scene the module stays null; OnClick_Process then ignores taps on units, while
// binning and buying slots do not need it.
void UIPopup_Inventory::SetSeasonStageModule() {
    SeasonStageModule* module = nullptr;
    if (GameScene::Inst) GameScene::Inst->StageModule->TryGetModule(module);
    _seasonStageModule = module;
}

void UIPopup_Inventory::CacheStorageData(int theme) {
    _cacheStorageData.clear();
    for (const Table_SeasonStorage_Data& slot : TableManager::SeasonStorage->Rows()) {
        // Table order is kept within a compartment, because FillCells uses the number of slots
        // already bought as the index of the next offer.
        if (slot.SeasonIndex == theme) _cacheStorageData[slot.StorageType].push_back(&slot);
    }
}

// The page that has just received a unit, or else the one shown last.
void UIPopup_Inventory::SetCurrentPage() {
    const E_CookLevel stored =
        std::exchange(UserDataManager::Inst->Season->LastRefrigeratorSaveLevel, E_CookLevel::None);
    const auto page = std::ranges::find(_pageObjects, stored, &InventoryElemObjects::Level);
    // A mark that matches no page falls back to the current page, and the initial -1 becomes page
    // 0.
    _currentPage =
        page != _pageObjects.end() ? static_cast<int>(page - _pageObjects.begin()) : std::max(_currentPage, 0);
}

void UIPopup_Inventory::ShowPage(int page, bool isRefresh) {
    // A refresh has to pass here, as it names the page already shown.
    if (page == _currentPage && !isRefresh) return;
    for (int i = 0; i < std::ssize(_pageObjects); ++i) _pageObjects[i].Area->SetActive(i == page);
    // An index out of range hides all the areas but leaves _currentPage and the cells untouched.
    if (page < 0 || page >= std::ssize(_pageObjects)) return;

    _currentPage = page;
    _elementPool.PushAll();
    FillCells(_pageObjects[page]);
}

void UIPopup_Inventory::FillCells(const InventoryElemObjects& page) {
    const UD_Refrigerator compartment = UserDataManager::Inst->Season->GetRefrigeratorData(page.Level);
    // With a default of 8, 2 bought and 4 from the pass there are 14 slots, numbered 0 to 13, and
    // the offer becomes cell 14. The pass slots are counted even without a pass, so that they can
    // be shown locked.
    const int slots = TableManager::Config_Setting->SeasonDefaultStorage + compartment.PurchasedSlots +
                      ConfigData::SeasonPassAddInventory;
    // The locked slots are the first ones, so the numbers of the others do not depend on the pass.
    const int lockedSlots = UserDataManager::Inst->Goods->HasSeasonPass() ? 0 : SEASONPASS_COL_COUNT;

    for (int slot = 0; slot < slots; ++slot) {
        InventoryElements* cell = GetNewElement(slot, page.Parents);
        // The page has run out of rows, so neither further slots nor an offer would fit.
        if (!cell) return;
        if (slot < lockedSlots) {
            cell->SetLocked(true);
        } else {
            // Units are keyed by slot number, so a gap stays an empty cell and later units do not
            // move up.
            const auto unit = compartment.Units.find(slot);
            cell->Set_Item(page.Level,
                           unit == compartment.Units.end() ? nullptr : TableManager::Merge->Find(unit->second));
        }
    }

    const auto& offers = _cacheStorageData[page.Level];
    // Once every offer is bought there is no next one, and the index below would run past the end.
    if (static_cast<size_t>(compartment.PurchasedSlots) >= offers.size()) return;
    if (InventoryElements* cell = GetNewElement(slots, page.Parents))
        cell->Set_AddItem(offers[compartment.PurchasedSlots]);
}

InventoryElements* UIPopup_Inventory::GetNewElement(int order, const std::vector<Handle<Node>>& rows) {
    // With four columns, orders 0 to 3 go to row 0 and order 14 goes to row 3.
    const int row = order / INVENTORY_COL_COUNT;
    if (row >= std::ssize(rows)) return nullptr;
    InventoryElements* cell = _elementPool.Pop();
    cell->OnPop(order, rows[row]);
    return cell;
}

void UIPopup_Inventory::OnElementClick(InventoryElements* cell) {
    if (cell->IsLock) {
        UIManager::Inst->ShowToastMessage(NEEDS_PASS_STRING);
    } else if (cell->StorageData) {
        OnClick_TryAdd(cell->StorageData);
    } else {
        OnClick_Process(cell, cell->MergeData);
    }
}

void UIPopup_Inventory::OnElementDrop(InventoryElements* cell, Vec2 worldPosition) {
    // The tests run from left to right, so the unit is removed only after the lock and the bin
    // area are checked, and the effect needs a successful removal.
    if (cell->IsLock || !IsInTrashArea(worldPosition) || !RemoveElement(cell)) return;
    EffectManager::Inst->ShowVFX("FX_Merge", nullptr, worldPosition, SortingLayer::UI, ABOVE_POPUPS, true);
}

void UIPopup_Inventory::OnClick_TryAdd(const Table_SeasonStorage_Data* slot) {
    if (slot->BuyType != E_Buy_Type::Gem && slot->BuyType != E_Buy_Type::Coin) return;
    const E_Item kind = slot->BuyType == E_Buy_Type::Gem ? E_Item::Gem : E_Item::Coin;
    UserDataManager::Inst->Goods->MinusGoods(kind, slot->BuyValue, [&](E_Item, int, bool isPaid) {
        if (isPaid) OnAddSlotSuccess(slot->StorageType);
    });
}

void UIPopup_Inventory::OnAddSlotSuccess(E_CookLevel level) {
    UserDataManager::Inst->Season->AddRefrigeratorSlot(level);
    RefreshCurrentPage();
}

void UIPopup_Inventory::OnClick_Process(InventoryElements* cell, const Table_Merge_Data* unit) {
    if (!unit || !_seasonStageModule) return;
    // The handler must accept the unit before it leaves the refrigerator; if it refuses, the unit
    // stays and the popup remains open.
    if (_seasonStageModule->FrigeHandler.ProcessFridgeItemFromPopup(cell->CookLevel, unit) && RemoveElement(cell))
        CloseUI();
}

bool UIPopup_Inventory::RemoveElement(InventoryElements* cell) {
    if (!cell->MergeData) return false;
    if (!UserDataManager::Inst->Season->RemoveRefrigeratorUnit(cell->CookLevel, cell->Order, cell->MergeData->Index))
        return false;
    // This returns the cell to the pool and may give it another slot, so callers must not read it
    // after a successful removal.
    RefreshCurrentPage();
    return true;
}

bool UIPopup_Inventory::IsInTrashArea(Vec2 worldPosition) const {
    return _trashDragInArea->ContainsWorldPoint(worldPosition);
}
