#pragma once

#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIList.h"

struct Table_Item_Data;

// One item of the goods cheat: its picture and how many the player holds.
class UICheatItem : public Component, public IUIListItem {
    COMPONENT(UICheatItem)

public:
    Handle<UIButton> Button;

    void Set(const Table_Item_Data& item);
    void SetCountText(int count);
    void SetSelected(bool isSelected) { _bgImage->SetColor(isSelected ? _selectedColor : _defaultColor); }
    int ItemIndex() const { return _itemIndex; }

private:
    Handle<Image> _bgImage;
    Handle<Image> _icon;
    Handle<UIText> _indexText;
    Handle<UIText> _countText;
    Color _selectedColor;
    Color _defaultColor;
    int _itemIndex = 0;
};
