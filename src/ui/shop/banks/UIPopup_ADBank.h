/*
 * Declares the ad bank's variant of the base bank popup. The overrides feed the base class's
 * drawing with amounts and an icon, while the private part swaps the enabled and disabled buttons
 * and runs the clock.
 */
#pragma once

#include "ui/shop/banks/UIPopup_BaseBank.h"

// The bank that counts the day's advertisements towards a reward of the player's choice. It is emptied at midnight.
class UIPopup_ADBank : public UIPopup_BaseBank {
    COMPONENT(UIPopup_ADBank)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void Refresh() override;
    int GetAmount_Saved() const override;
    int GetAmount_EnableBuy() const override;
    int GetAmount_Max() const override;
    const Sprite* GetIconSprite() const override;

private:
    void RefreshRewardButton();
    Routine CountDownToMidnight();
    static void OnClick_Info();
    void OnClick_Reward();
    void OnClick_TestFill_EnableBuy() { TestFill(GetAmount_EnableBuy()); }
    void OnClick_TestFill_Max() { TestFill(GetAmount_Max()); }
    void TestFill(int amount);

    Handle<UIButton> _infoButton;
    Handle<Text> _timeText;
    Handle<UIButton> _purchaseDisableButton;
    Handle<UIButton> _purchaseEnableButton;
    // Holds the running countdown, so that OnUIOpen can stop it before it starts another.
    Task<> _countdown;
    Handle<Node> _editorTestArea;
    Handle<UIButton> _testFillButton_enableBuy;
    Handle<UIButton> _testFillButton_max;
};
