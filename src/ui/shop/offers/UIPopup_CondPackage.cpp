/*
 * Presents one condition offer with its contents, its remaining time and its purchase button. The
 * prefab's name gives the table row, and the rest of the opening depends on that row. On a first
 * opening the offer is started before the time is read, so that the countdown has a running offer
 * to show.
 */
#include "ui/shop/offers/UIPopup_CondPackage.h"

#include <charconv>

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_CondPackage.h"

REGISTER_COMPONENT(UIPopup_CondPackage, UIPopup, _timeText, _packageElemParent, _purchaseButton)

void UIPopup_CondPackage::OnUIInit() {
    UIPopup::OnUIInit();
    _packageItemPool.Init(_packageElemParent.Get());
}

void UIPopup_CondPackage::OnUIOpen() {
    _data = TableManager::CondPackage->Require(ExtractIndex());
    // The steps below read _data, so an unknown row must end the opening here.
    if (!_data) return CloseWhenOpened();

    const bool isFirstOpen = GetParam<bool>("IsFirstOpen");
    if (isFirstOpen) {
        UserDataManager::Inst->CondPackage->OpenCondPackage(_data);
        if (MainScene::Inst && MainScene::Inst->LobbyUI) MainScene::Inst->LobbyUI->UpdateCondPackageButtons();
    }
    SetNewMark(isFirstOpen);
    SetTime();
    SetPackageElem();
    SetPurchaseButton();
}

// UI_Popup_CondPackage_12 gives 12. All digits in the name are joined, so a prefab name must hold
// no others. Without digits, index stays 0.
int UIPopup_CondPackage::ExtractIndex() const {
    std::string digits = Name();
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    int index = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return index;
}

// The opening that the lobby makes by itself does not count as the player's having looked.
void UIPopup_CondPackage::SetNewMark(bool isNew) const {
    // The offer's index is part of the key, so offers keep separate marks. The mark is written
    // before the red dot is updated.
    PlayerPrefsManager::Inst->SetInt(Format(DefineUtil::PLAYERPREFS_NEWOPEN_CONDPACKAGE, _data->Index), isNew ? 1 : 0);
    UIManager::Inst->Reddot->Update(E_ReddotType::ConditionPackage);
}

void UIPopup_CondPackage::SetTime() {
    // Stops the countdown of an earlier opening, or two would write to the same text. The dash
    // stays when no whole second is left.
    _countdown.Stop();
    _timeText->SetString("-");
    const double secondsLeft = UserDataManager::Inst->CondPackage->GetUserLeftTime(_data->Index);
    _countdown = StartCoroutine(ITimeProcess(static_cast<int>(secondsLeft)));
}

Routine UIPopup_CondPackage::ITimeProcess(int seconds) {
    for (; seconds > 0; --seconds) {
        _timeText->SetString(Util::GetTimeStringLocalized(seconds));
        co_await Seconds(1);
    }
}

void UIPopup_CondPackage::SetPackageElem() {
    // Returns the items of the last opening to the pool, so that the loop below reuses them and
    // the list does not grow.
    _packageItemPool.PushAll();
    // The rows are looked up until a list is found and then kept, which fits a prefab that stands
    // for a single offer.
    if (const Table_Shop_Data* shop = TableManager::Shop->Find(_data->ShopId); shop && _cachedPackageData.empty()) {
        _cachedPackageData = TableUtil::GetShopPackages(shop->PackageGroupId);
    }
    for (const Table_Package_Data* package : _cachedPackageData) _packageItemPool.Pop()->SetUI(package);
}

void UIPopup_CondPackage::SetPurchaseButton() {
    // Uses the same ShopId as the list of contents, so the button and the items belong to one shop
    // row.
    UIExtension_Shop::SetShopButton(_purchaseButton, _data->ShopId, Bind(this, [this] { OnPurchaseSuccess(); }), 0,
                                    UIExtension_Shop::E_UIBtnArea::Detail);
}
