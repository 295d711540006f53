/*
 * Lists the items of one category and changes how many of the selected one the player holds.
 * Choosing a category rebuilds the list, clicking a cell sets _selectedData, and the add and set
 * buttons apply the typed amount to that item. Every change of selection or amount ends in
 * Refresh, which brings the list and the details up to date. The selection survives a change of
 * category, so the details may show an item that is not in the list.
 */
#include "tools/cheats/UIPopup_Cheat.h"

#include "data/TableManager.h"
#include "engine/canvas/TextField.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

UserData_Goods& Goods() {
    return *UserDataManager::Inst->Goods;
}

}  // namespace

REGISTER_COMPONENT(UIPopup_Cheat, UIPopup, _selectedCheatItem, _cateButtonParent, _baseCateButton, _cheatItems,
                   _emptyObj, _infoObj, _selectedDataInfo, _selectedQuantity, _amountInputField, _amountAdd1Button,
                   _amountAdd10Button, _amountResetButton, _addButton, _setButton)

void UIPopup_Cheat::OnUIInit() {
    UIPopup::OnUIInit();
    SetCateButtons();
    OnClick_InputReset();
    _amountAdd1Button->SetListener([this] { OnClick_InputAdd(1); });
    _amountAdd10Button->SetListener([this] { OnClick_InputAdd(10); });
    _amountResetButton->SetListener([this] { OnClick_InputReset(); });
    _addButton->SetListener([this] { OnClick_Add(); });
    _setButton->SetListener([this] { OnClick_Set(); });
}

// Makes one button for each category but None, in the order of the enum, which OnSelectCatergory
// relies on to find a button's category.
void UIPopup_Cheat::SetCateButtons() {
    for (const E_Item category : EnumValues<E_Item>()) {
        if (category == E_Item::None) continue;
        UIButton* button = _cateButtons.emplace_back(Clone(_baseCateButton, _cateButtonParent));
        button->ButtonText()->SetString(EnumName(category));
        button->SetListener([this, category] { OnSelectCatergory(category); });
    }
    _baseCateButton->SetActive(false);
    // Comes last because selecting a category colours the buttons, which must all exist by then.
    OnSelectCatergory(E_Item::Heart);
}

void UIPopup_Cheat::OnSelectCatergory(E_Item category) {
    // Stores the new category and compares it with the old one in one step, so clicking the
    // current category does not rebuild the list.
    if (std::exchange(_selectedCategory, category) == category) return;
    for (size_t i = 0; i < _cateButtons.size(); ++i) {
        // None has no button, so positions are one behind the enum: button 0 stands for value 1.
        // This holds only while E_Item counts up from None at 0 without gaps.
        _cateButtons[i]->SetColor(static_cast<E_Item>(i + 1) == category ? E_ButtonColor::WHITE
                                                                         : E_ButtonColor::DISABLE);
    }

    std::vector<const Table_Item_Data*> items;
    for (const Table_Item_Data& item : TableManager::Item->Rows()) {
        if (item.Type == category) items.push_back(&item);
    }
    const auto fill = [&](int i, UICheatItem* cell) {
        cell->Set(*items[i]);
        // The listener copies the index, because the vector of items is gone by the time of a
        // click.
        cell->Button->SetListener([this, index = items[i]->Index] { OnClick(index); });
    };
    // Kept apart from the fill because the held amount and the selection change while the listed
    // items stay the same.
    _cheatItems.Set(static_cast<int>(items.size()), fill, [this](int, UICheatItem* cell) {
        cell->SetCountText(Goods().GetItem(cell->ItemIndex()));
        cell->SetSelected(_selectedData && _selectedData->Index == cell->ItemIndex());
    });
}

void UIPopup_Cheat::OnClick(int itemIndex) {
    if (_selectedData && _selectedData->Index == itemIndex) return;
    // An index that the table does not have leaves nothing selected, and Refresh then shows the
    // empty state.
    _selectedData = TableManager::Item->Find(itemIndex);
    if (const Table_Item_Data* item = _selectedData) {
        _selectedCheatItem->Set(*item);
        _selectedDataInfo->SetString(Format("Index: {0} \nType: {1} \nFeeType: {2} \nQntType: {3} \nMaxCount: {4}",
                                            item->Index, item->Type, item->FeeType, item->QntType, item->MaxCount));
    }
    Refresh();
}

void UIPopup_Cheat::Refresh() {
    _cheatItems.Refresh();
    _emptyObj->SetActive(!_selectedData);
    _infoObj->SetActive(_selectedData);
    if (_selectedData) _selectedQuantity->SetString(Format("보유 수량 : {0}", Goods().GetItem(_selectedData->Index)));
}

void UIPopup_Cheat::OnClick_Add() {
    const std::optional<int> amount = ParseInt(_amountInputField->GetText());
    // Text that is not a number is ignored without a message, as is a click with nothing selected.
    if (!_selectedData || !amount) return;
    if (*amount <= 0) return ShowToast("0 보다 높은 수를 입력하세요");
    Goods().AddItem(_selectedData->Index, *amount);
    ShowToast(Format("{0} 추가 성공 : {1} 개", _selectedData->Index, *amount));
    Refresh();
}

void UIPopup_Cheat::OnClick_Set() {
    const std::optional<int> amount = ParseInt(_amountInputField->GetText());
    if (!_selectedData || !amount) return;
    // Zero is allowed here, unlike in OnClick_Add, so an item can be set to none.
    if (*amount < 0) return ShowToast("양수를 입력하세요");
    Goods().SetItem(_selectedData->Index, *amount);
    ShowToast(Format("{0} 설정 성공 : {1} 개", _selectedData->Index, *amount));
    Refresh();
}

void UIPopup_Cheat::OnClick_InputAdd(int amount) {
    if (const std::optional<int> typed = ParseInt(_amountInputField->GetText())) {
        // Added in 64 bits and capped, so the sum cannot overflow: 2147483647 plus 10 stays
        // 2147483647, which still reads back as an int.
        _amountInputField->SetText(std::to_string(std::min<int64_t>(int64_t{*typed} + amount, INT32_MAX)));
    }
}

void UIPopup_Cheat::OnClick_InputReset() {
    // A zero, not an empty text, because OnClick_InputAdd does nothing unless the field holds a
    // number.
    _amountInputField->SetText("0");
}

void UIPopup_Cheat::ShowToast(std::string text) {
    UIManager::Inst->ShowToastMessage(std::move(text));
}
