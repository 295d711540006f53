#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/lobby/account/AccountCompareElements.h"

// Asks whether to keep the device's save or the cloud's. The dim and the close button choose neither.
class UIPopup_Main_AccountCompare : public UIPopup {
    COMPONENT(UIPopup_Main_AccountCompare)

public:
    // Call it once the popup has been opened.
    void SetElements(const AccountCompareElements::CompareDataGroup& cloud, Action onDevice, Action onCloud);
    void OnSelect(Action choice);

private:
    void OnUIOpen() override;
    void Offer(AccountCompareElements& row, const AccountCompareElements::CompareDataGroup& save, Action choice);

    Handle<AccountCompareElements> _deviceElement;
    Handle<AccountCompareElements> _serverElement;
};
