/*
 * Offers two saves side by side and runs the action that belongs to the one picked. Opening hides
 * both rows and SetElements shows them again, so rows filled before the opening would end up
 * hidden.
 */
#include "ui/lobby/account/UIPopup_Main_AccountCompare.h"

#include "userdata/UserDataManager.h"

REGISTER_COMPONENT(UIPopup_Main_AccountCompare, UIPopup, _deviceElement, _serverElement)

void UIPopup_Main_AccountCompare::OnUIOpen() {
    _deviceElement->ActiveUI(false);
    _serverElement->ActiveUI(false);
}

void UIPopup_Main_AccountCompare::SetElements(const AccountCompareElements::CompareDataGroup& cloud, Action onDevice,
                                              Action onCloud) {
    const UserDataManager& user = *UserDataManager::Inst;
    Offer(*_deviceElement, {user.Account.get(), user.Goods.get(), ""}, std::move(onDevice));
    Offer(*_serverElement, cloud, std::move(onCloud));
}

void UIPopup_Main_AccountCompare::Offer(AccountCompareElements& row,
                                        const AccountCompareElements::CompareDataGroup& save, Action choice) {
    row.ActiveUI(true);
    row.Set(save, WhileOpened(this, [this, choice] { OnSelect(choice); }));
}

// The popup closes first, because the choice may reload the lobby and destroy it.
void UIPopup_Main_AccountCompare::OnSelect(Action choice) {
    CloseUI();
    Invoke(choice);
}
