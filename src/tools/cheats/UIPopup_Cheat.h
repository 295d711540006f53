/*
 * Holds the state of the goods cheat: the current category, the selected item and the widgets that
 * show them. The category decides what the list contains, and the selected item is what the amount
 * buttons act on.
 */
#pragma once

#include "tools/cheats/UICheatItem.h"
#include "ui/framework/UIPopup.h"

class TextField;

// The goods cheat: browse the items by kind, and add to or set the amount of any.
class UIPopup_Cheat : public UIPopup {
    COMPONENT(UIPopup_Cheat)

    void OnUIInit() override;
    // The amounts may have changed while the popup was closed, so they are read again at each
    // opening.
    void OnUIOpen() override { Refresh(); }

    void SetCateButtons();
    void OnSelectCatergory(E_Item category);
    void OnClick(int itemIndex);
    void Refresh();
    void OnClick_Add();
    void OnClick_Set();
    void OnClick_InputAdd(int amount);
    void OnClick_InputReset();
    static void ShowToast(std::string text);

    Handle<UICheatItem> _selectedCheatItem;
    Handle<Node> _cateButtonParent;
    Handle<UIButton> _baseCateButton;
    std::vector<Handle<UIButton>> _cateButtons;
    UIList<UICheatItem> _cheatItems;
    // None matches no button, so the first category chosen during set-up always counts as a
    // change.
    E_Item _selectedCategory = E_Item::None;
    // Points to a row of the item table, which owns it; null while nothing is selected.
    const Table_Item_Data* _selectedData = nullptr;
    Handle<Node> _emptyObj;
    Handle<Node> _infoObj;
    Handle<UIText> _selectedDataInfo;
    Handle<UIText> _selectedQuantity;
    Handle<TextField> _amountInputField;
    Handle<UIButton> _amountAdd1Button;
    Handle<UIButton> _amountAdd10Button;
    Handle<UIButton> _amountResetButton;
    Handle<UIButton> _addButton;
    Handle<UIButton> _setButton;
};
