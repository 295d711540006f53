/*
 * Puts the choice between an ad and a gem to the player and runs the matching action that the
 * opener passed in. Opening reads the parameters and sets up both buttons; nothing is paid or
 * counted here.
 */
#include "ui/shop/daily/UIPopup_DailyMissionRefresh.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_DailyMissionRefresh, UIPopup, _icon, _gemButton, _adsButton)

void UIPopup_DailyMissionRefresh::OnUIInit() {
    UIPopup::OnUIInit();
    _adsButton->SetListener(WhileOpened(this, [this] { OnClick_AdsView(); }));
    _gemButton->SetListener(WhileOpened(this, [this] { OnClick_Diamond(); }));
}

void UIPopup_DailyMissionRefresh::OnUIOpen() {
    if (int given = 0; TryGetParam("viewcount", given)) _viewcount = given;
    _viewMaxCount = TableManager::Config_Setting->DailyBonusStartLevel;
    TryGetParam("YesAction", _adsAction);
    TryGetParam("NoAction", _gemAction);

    // With a limit of 3, a count of 2 leaves the button available and reads 2/3; a count of 3 does
    // not.
    ShopCommon::SetAvailable(_adsButton, _viewcount < _viewMaxCount);
    _adsButton->SetAdIcon();
    Util::SetTextString(_adsButton->ButtonText(), Format("{0}/{1}", _viewcount, _viewMaxCount));

    ShopCommon::SetAvailable(_gemButton, UserDataManager::Inst->Goods->HasGoods(E_Item::Gem, GEM_PRICE));
    _gemButton->SetPriceIcon(UIButton::E_Atlas::Icon_Common, E_Item::Gem);
    // The opener charges this same constant, so the price shown and the price taken agree.
    Util::SetTextString(_gemButton->PriceText(), std::to_string(GEM_PRICE));
}

void UIPopup_DailyMissionRefresh::OnClick_AdsView() {
    // The popup is told to close before the action runs, so the ad or the opener's refill starts
    // after this question is done with.
    CloseUI();
    Invoke(_adsAction);
}

void UIPopup_DailyMissionRefresh::OnClick_Diamond() {
    CloseUI();
    Invoke(_gemAction);
}
