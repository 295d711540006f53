#pragma once

#include "ui/shop/banks/UIPopup_BaseBank.h"

// The bank that saves gems for won stages, and pays all of them out with its product.
class UIPopup_PiggyBank : public UIPopup_BaseBank {
    COMPONENT(UIPopup_PiggyBank)

protected:
    void OnUIInit() override;
    void Refresh() override;
    int GetAmount_Saved() const override;
    int GetAmount_EnableBuy() const override;
    int GetAmount_Max() const override;
    const Sprite* GetIconSprite() const override;

private:
    void RefreshPiggyBankBuyButton();
    static void PayOut(UIPopup_PiggyBank* popup);
    void PiggyBankReceiveEffect(int itemIndex, int amount);
    static void OnClick_Info();
    void OnClick_TestFill();

    Handle<UIButton> _infoButton;
    Handle<UIButton> _purchaseDisableButton;
    Handle<UIButton> _purchaseEnableButton;
    Handle<Node> _editorTestArea;
    Handle<UIButton> _testFillButton;
};
