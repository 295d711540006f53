#pragma once

#include <map>

#include "app/CommonPool.h"
#include "ui/framework/UIPopup.h"
#include "ui/ingame/season/InventoryElements.h"

class SeasonStageModule;

// The season's refrigerator, with a page for each compartment. A tap takes a unit out, a drag onto the bin throws it
// away, and the last cell sells another slot. Open parameter: "ThemeIndex" (int).
class UIPopup_Inventory : public UIPopup {
    COMPONENT(UIPopup_Inventory)

public:
    struct InventoryElemObjects {
        E_CookLevel Level = E_CookLevel::None;
        Handle<Node> Area;
        std::vector<Handle<UIButton>> Buttons;  // The tabs as this page shows them, in page order.
        std::vector<Handle<Node>> Parents;      // The rows of cells.

        FIELDS(Level, Area, Buttons, Parents);
    };

    static constexpr int INVENTORY_COL_COUNT = 4;  // Cells in each row of a page.

    void ShowPage(int page, bool isRefresh = false);
    void RefreshCurrentPage() { ShowPage(_currentPage, true); }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    static constexpr int SEASONPASS_COL_COUNT = 4;

    void SetSeasonStageModule();
    void CacheStorageData(int theme);
    void SetCurrentPage();
    void FillCells(const InventoryElemObjects& page);
    InventoryElements* GetNewElement(int order, const std::vector<Handle<Node>>& rows);
    void OnElementClick(InventoryElements* cell);
    void OnElementDrop(InventoryElements* cell, Vec2 worldPosition);
    void OnClick_TryAdd(const Table_SeasonStorage_Data* slot);
    void OnAddSlotSuccess(E_CookLevel level);
    void OnClick_Process(InventoryElements* cell, const Table_Merge_Data* unit);
    bool RemoveElement(InventoryElements* cell);
    bool IsInTrashArea(Vec2 worldPosition) const;

    std::vector<InventoryElemObjects> _pageObjects;
    Handle<InventoryElements> _baseElement;
    Handle<Node> _trashDragInArea;

    int _currentPage = -1;
    std::map<E_CookLevel, std::vector<const Table_SeasonStorage_Data*>> _cacheStorageData;
    CommonPool<InventoryElements> _elementPool;
    Handle<SeasonStageModule> _seasonStageModule;
};
