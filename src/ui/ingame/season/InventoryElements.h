#pragma once

#include "data/Enums.h"
#include "ui/framework/widgets/BaseElements.h"

class UIDragObject;
class UIText;
struct Table_Merge_Data;
struct Table_SeasonStorage_Data;

// A cell of the refrigerator: a stored unit, an empty slot, a slot that needs the season pass, or the offer of one
// more.
class InventoryElements : public BaseElements {
    COMPONENT(InventoryElements)

public:
    void OnInit(std::function<void(InventoryElements*)> onClick);
    void OnReset();
    void OnPop(int order, Node* row);

    void SetLocked(bool isLocked);
    // Without a unit the slot is empty.
    void Set_Item(E_CookLevel level, const Table_Merge_Data* unit);
    void Set_AddItem(const Table_SeasonStorage_Data* slot);

    Handle<UIDragObject> DragMoudle;
    bool IsLock = false;
    E_CookLevel CookLevel = E_CookLevel::None;
    int Order = 0;  // The slot's number in its compartment.
    const Table_Merge_Data* MergeData = nullptr;
    const Table_SeasonStorage_Data* StorageData = nullptr;

private:
    Handle<Node> _activeArea;
    Handle<Node> _addArea;
    Handle<Node> _lockUI;
    Handle<Image> _priceIcon;
    Handle<UIText> _priceText;
};
