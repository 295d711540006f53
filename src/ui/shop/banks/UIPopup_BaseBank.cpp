/*
 * Draws a bank from the four virtual getters, so a derived popup supplies values and leaves the
 * layout alone.
 */
#include "ui/shop/banks/UIPopup_BaseBank.h"

REGISTER_COMPONENT(UIPopup_BaseBank, UIPopup, _currentItem, _barFillArea, _barTr, _enableBuyTr, _barItem_EnableBuy,
                   _barItem_Max)

void UIPopup_BaseBank::BankItemGroup::Set(const Sprite* sprite, int amount) const {
    Icon->SetSprite(sprite);
    Text->SetText(std::to_string(amount));
}

void UIPopup_BaseBank::RefreshBankInfo() {
    const int saved = GetAmount_Saved();
    const int threshold = GetAmount_EnableBuy();
    const int maximum = GetAmount_Max();
    const Sprite* icon = GetIconSprite();
    _currentItem.Set(icon, saved);
    _barItem_EnableBuy.Set(icon, threshold);
    _barItem_Max.Set(icon, maximum);

    // The maximum is a divisor and must not be 0. An area 600 wide with a maximum of 300 gives 2
    // per unit, so 120 saved makes the bar 240 wide.
    const float widthPerUnit = _barFillArea->Size().x / static_cast<float>(maximum);
    _barTr->SetSize({static_cast<float>(saved) * widthPerUnit, _barTr->Size().y});
    _enableBuyTr->SetAnchoredPosition({static_cast<float>(threshold) * widthPerUnit, 0});
}
