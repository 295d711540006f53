/*
 * Dresses the lobby button for one condition offer and links it to that offer's popup.
 */
#include "ui/shop/offers/CondPackageButton.h"

#include "app/Util.h"
#include "data/tables/ShopRecords.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_CondPackage.h"

REGISTER_COMPONENT(CondPackageButton, Component, _button, _coinLayer, _heartLayer, _teaTimeLayer, _hotDealLayer)

void CondPackageButton::Set(const Table_CondPackage_Data* offer) {
    if (!offer) return;
    SetLayer(offer->Condition);
    // Read once per call, so the text does not count down by itself; Set must run again to renew
    // it.
    const int secondsLeft = static_cast<int>(UserDataManager::Inst->CondPackage->GetUserLeftTime(offer->Index));
    Util::SetTextString(_button->PriceText(),
                        Util::GetTimeStringLocalized_Small(secondsLeft, Util::E_TimeUnit::DAY, 2));
    // Offer 7 opens UI_Popup_CondPackage_7, whose digits the popup reads back as its row.
    _button->SetListener(
        [offer] { UIManager::Inst->ShowPopupUI(Format("UI_Popup_CondPackage_{0}", offer->Index), E_UIDir::Main); });
}

// At most one picture is on; a condition not listed here leaves all four off.
void CondPackageButton::SetLayer(E_CondPackage condition) {
    _coinLayer->SetActive(condition == E_CondPackage::LevelFail);
    _heartLayer->SetActive(condition == E_CondPackage::LevelClear);
    _teaTimeLayer->SetActive(condition == E_CondPackage::MonthDate);
    _hotDealLayer->SetActive(condition == E_CondPackage::Weekly);
}
