/*
 * Fills one cell with an item's picture and count. Set also stores the item's index, by which the
 * owner of the cell later looks up the count and the selection.
 */
#include "tools/cheats/UICheatItem.h"

#include "app/Util.h"
#include "data/TableManager.h"

REGISTER_COMPONENT(UICheatItem, Component, _bgImage, _icon, _indexText, _countText, _selectedColor, _defaultColor,
                   Button)

void UICheatItem::Set(const Table_Item_Data& item) {
    _itemIndex = item.Index;
    _indexText->SetActive(item.Icon.empty());
    _indexText->SetString(Format("Icon empty = {0}", item.Index));
    // An item without an icon gets a null sprite, so a cell that is set again does not keep the
    // previous picture; the index text shows instead.
    _icon->SetSprite(item.Icon.empty()
                         ? nullptr
                         : ResourceManager::Inst->LoadFromAtlas(ResourceManager::E_Atlas::Icon_Common, item.Icon));
}

void UICheatItem::SetCountText(int count) {
    _countText->SetString(Format("x{0}", count));
}
