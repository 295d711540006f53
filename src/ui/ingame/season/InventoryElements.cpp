/*
 * Turns one pooled cell into a stored unit, an empty slot, a locked slot or an offer, and keeps
 * the data that its owner reads back on a tap or a drop. OnInit binds the click to the cell
 * itself, so the binding survives reuse. The setters switch areas on but do not switch the other
 * one off, so a reused cell must go through OnReset before it is filled again.
 */
#include "ui/ingame/season/InventoryElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIDragObject.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(InventoryElements, BaseElements, _activeArea, _addArea, _lockUI, _priceIcon, _priceText, DragMoudle)

void InventoryElements::OnInit(std::function<void(InventoryElements*)> onClick) {
    button->SetListener([this, onClick = std::move(onClick)] { onClick(this); });
}

// IsLock and the lock picture keep their old state here; SetLocked, Set_Item or Set_AddItem
// settles them afterwards.
void InventoryElements::OnReset() {
    CookLevel = E_CookLevel::None;
    MergeData = nullptr;
    StorageData = nullptr;
    _activeArea->SetActive(false);
    _addArea->SetActive(false);
}

void InventoryElements::OnPop(int order, Node* row) {
    Order = order;
    GetNode()->SetParent(row, Node::Keep::Local);
    GetNode()->SetAsLastSibling();
}

void InventoryElements::SetLocked(bool isLocked) {
    IsLock = isLocked;
    _lockUI->SetActive(isLocked);
}

void InventoryElements::Set_Item(E_CookLevel level, const Table_Merge_Data* unit) {
    SetLocked(false);
    // An empty slot stays as OnReset left it, with MergeData null.
    if (!unit) return;
    _activeArea->SetActive(true);
    MergeData = unit;
    CookLevel = level;
    Util::SetSprite(icon,
                    level == E_CookLevel::Cook ? ResourceManager::E_Atlas::Icon_Unit_Cook
                                               : ResourceManager::E_Atlas::Icon_Unit_Merge,
                    ToText(unit->Icon));
}

void InventoryElements::Set_AddItem(const Table_SeasonStorage_Data* slot) {
    SetLocked(false);
    _addArea->SetActive(true);
    StorageData = slot;
    CookLevel = slot->StorageType;
    Util::SetSprite(_priceIcon, ResourceManager::E_Atlas::Icon_Common, Format("Icon_{0}", slot->BuyType));
    _priceText->SetString(ToText(slot->BuyValue));
}
