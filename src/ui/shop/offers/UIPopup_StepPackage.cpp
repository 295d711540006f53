/*
 * Shows one row for each step of a package chain and opens for purchase the step that follows
 * those already bought this month. Opening hides the old rows and runs SetUI, which reads the
 * chain, the time left and the purchase count. A purchase goes through OnPurchaseProcess to
 * PackageReciveManager; once it is granted, the step is recorded and SetUI runs again to move the
 * offer on.
 */
#include "ui/shop/offers/UIPopup_StepPackage.h"

#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "ui/shop/ShopCommon.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

REGISTER_COMPONENT(UIPopup_StepPackage, UIPopup, stepTemplate, remainTimeText)

void UIPopup_StepPackage::OnUIOpen() {
    // SetUI shows the rows it fills but hides none, so rows left over from a longer chain would
    // stay visible without this.
    for (StepPackagesElements* row : stepPackagesElements) row->SetActive(false);
    SetUI(GetParam<int>("Group"));
    ShopCommon::MarkSeenToday(DefineUtil::PLAYERPREFS_LASTDAY_StepPackage, E_ReddotType::StepPackage);
}

void UIPopup_StepPackage::SetUI(int group) {
    _stepGroup = group;
    _stepPackages = TableUtil::GetStepPackages(group);
    const float secondsLeft = TimeManager::Inst->GetStepPacakgeOpenTime(group);
    remainTimeText->SetText(Util::GetTimeStringLocalized(static_cast<int>(secondsLeft)));
    if (secondsLeft <= 0) return CloseWhenOpened();

    const int bought =
        UserDataManager::Inst->Shop->GetStepPackageHistory(group, TimeManager::Inst->GetCurrentYearMonthString());
    const auto onPurchase = [this](PackageRows packages, const Table_Shop_Data* shop) {
        OnPurchaseProcess(shop, std::move(packages), remainTimeText->GetNode());
    };
    for (size_t i = 0; i < _stepPackages.size(); ++i) {
        // Rows are kept between fills. At most one is added per pass, so `i` can't run ahead of
        // the size and `==` is enough.
        if (i == stepPackagesElements.size()) {
            stepPackagesElements.emplace_back(Clone(stepTemplate, stepTemplate->GetNode()->Parent()));
        }
        const Table_StepPackage_Data* step = _stepPackages[i];
        StepPackagesElements& row = *stepPackagesElements[i];
        row.SetActive(true);
        row.SetUI(step, i + 1 == _stepPackages.size(), CheckPurdhaseAble(step, bought), onPurchase);
    }
}

bool UIPopup_StepPackage::CheckPurdhaseAble(const Table_StepPackage_Data* step, int bought) {
    // With 2 steps bought, only the step with Sort 3 passes; 1 and 2 are behind and 4 has to wait.
    return step->Sort == bought + 1;
}

void UIPopup_StepPackage::OnPurchaseProcess(const Table_Shop_Data* shop, PackageRows packages, Node* spawn) {
    // The step counts even if the popup has gone by the time an advertisement ends.
    const auto onGranted = [group = _stepGroup, refill = Bind(this, [this] { SetUI(_stepGroup); })] {
        // The record comes before the refill, because SetUI reads this count back to choose the
        // step on offer.
        UserDataManager::Inst->Shop->UpdateStepPackageHistory(group, TimeManager::Inst->GetCurrentYearMonthString());
        refill();
    };
    PackageReciveManager::Inst->OnPurchaseProcess(shop, std::move(packages), spawn, onGranted);
}
