/*
 * Supplies the base bank popup with the ad bank's amounts and icon, and adds a reward button and a
 * countdown to midnight. Refresh redraws everything but the clock: it runs on opening, when the
 * date changes and when the reward popup closes. The amounts are read anew each time, so no copy
 * of them can go stale here.
 */
#include "ui/shop/banks/UIPopup_ADBank.h"

#include "app/EditorUtil.h"
#include "app/TimeManager.h"
#include "data/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Bank.h"

REGISTER_COMPONENT(UIPopup_ADBank, UIPopup_BaseBank, _infoButton, _timeText, _purchaseDisableButton,
                   _purchaseEnableButton, _editorTestArea, _testFillButton_enableBuy, _testFillButton_max)

void UIPopup_ADBank::OnUIInit() {
    UIPopup_BaseBank::OnUIInit();
    _infoButton->SetListener(OnClick_Info);
    _purchaseEnableButton->SetListener(WhileOpened(this, [this] { OnClick_Reward(); }));
    _testFillButton_enableBuy->SetListener([this] { OnClick_TestFill_EnableBuy(); });
    _testFillButton_max->SetListener([this] { OnClick_TestFill_Max(); });
    _editorTestArea->SetActive(EditorUtil::IsEditor());
}

void UIPopup_ADBank::OnUIOpen() {
    UIPopup_BaseBank::OnUIOpen();
    // Opening again must not leave an earlier loop running beside the new one.
    _countdown.Stop();
    _countdown = StartCoroutine(CountDownToMidnight());
}

void UIPopup_ADBank::Refresh() {
    RefreshBankInfo();
    RefreshRewardButton();
}

int UIPopup_ADBank::GetAmount_Saved() const {
    return UserDataManager::Inst->Bank->GetADBankSaveAmount();
}

int UIPopup_ADBank::GetAmount_EnableBuy() const {
    return TableManager::Config_Setting->AdBankEnableReward;
}

int UIPopup_ADBank::GetAmount_Max() const {
    return TableManager::Config_Setting->AdBankMaxReward;
}

const Sprite* UIPopup_ADBank::GetIconSprite() const {
    return ResourceManager::Inst->LoadFromAtlas(ResourceManager::E_Atlas::Icon_Common, "Icon_Ad");
}

void UIPopup_ADBank::RefreshRewardButton() {
    const bool isReady = GetAmount_Saved() >= GetAmount_EnableBuy();
    _purchaseEnableButton->SetActive(isReady);
    _purchaseDisableButton->SetActive(!isReady);
}

// It watches the date, not the bank's own reset, which anything that reads the bank may have run first.
Routine UIPopup_ADBank::CountDownToMidnight() {
    for (int shownDate = TimeManager::Inst->GetCurrentDateInteger();; co_await Seconds(1)) {
        const int today = TimeManager::Inst->GetCurrentDateInteger();
        // The exchange stores today's date and returns the one from the previous pass, so Refresh
        // runs once for each change of date.
        if (std::exchange(shownDate, today) != today) Refresh();
        // One second is held back: 3726 seconds to midnight become 3725, shown as "01:02:05". With
        // 0 left this is -1, which the next line raises to 0.
        const int secondsLeft = static_cast<int>(TimeManager::Inst->GetTimeUntilMidnight()) - 1;
        _timeText->SetText(ShopCommon::ClockText(std::max(secondsLeft, 0)));
    }
}

void UIPopup_ADBank::OnClick_Info() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Info_ADBank", E_UIDir::Main);
}

void UIPopup_ADBank::OnClick_Reward() {
    // This doesn't ask whether a reward was taken, so closing the reward popup closes the bank
    // either way.
    const Action onClose = Bind(this, [this] {
        Refresh();
        CloseUI();
    });
    UIManager::Inst->ShowPopupUI("UI_Popup_ADBankReward", E_UIDir::Main, {}, onClose);
}

void UIPopup_ADBank::TestFill(int amount) {
    UserDataManager::Inst->Bank->SetADBankSaveAmount(amount);
    OpenUI();
}
