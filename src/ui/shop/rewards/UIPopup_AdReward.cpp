/*
 * Each opening draws one gift from the AdReward table, shows it, and arms a button that plays an
 * advertisement for it. The draw has to come first, because the display and the button's callback
 * both take the gift from RewardData.
 */
#include "ui/shop/rewards/UIPopup_AdReward.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "services/Vaz_AD.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

constexpr int WATCH_AND_RECEIVE = 5027;

}  // namespace

REGISTER_COMPONENT(UIPopup_AdReward, UIPopup, _titleText, _packageItem, _receiveButton)

void UIPopup_AdReward::OnUIOpen() {
    SetRewardData();
    SetRewardUI();
    SetButton();
}

void UIPopup_AdReward::SetRewardData() {
    const auto& gifts = TableManager::AdReward->Rows();
    std::vector<int> weights;
    for (const Table_AdReward_Data& gift : gifts) weights.push_back(gift.Rate);
    // Weight i belongs to row i, so the result indexes the rows directly; a negative one means
    // that there is no gift.
    const int drawn = Util::GetRandomResult(weights);
    RewardData = drawn < 0 ? nullptr : &gifts[drawn];
}

void UIPopup_AdReward::SetRewardUI() {
    if (!RewardData) return;
    const int itemId = TableUtil::GetGoodsId(RewardData->Type, E_ItemFeeType::Free, E_ItemQntType::Count);
    if (const Table_Item_Data* item = TableManager::Item->Require(itemId)) {
        _packageItem->SetUI(item, RewardData->Value);
        Util::SetTextIndex(_titleText, RewardData->Name);
    }
}

void UIPopup_AdReward::SetButton() {
    _receiveButton->SetAdIcon();
    Util::SetTextString(_receiveButton->ButtonText(), Util::GetDes(WATCH_AND_RECEIVE));

    // Holds the gift drawn at this opening, so a redraw at a later one cannot change what a
    // pending advertisement pays. The popup is held by handle, as it may be gone by then.
    const Action onWatched = [gift = RewardData, popup = Handle(this)] {
        if (!gift) return;
        // Granted before the popup is tested: without the popup only the flight's starting point
        // and the closing are skipped.
        UserGoodsHandler& flight = UserDataManager::Inst->Goods->AddGoods(gift->Type, gift->Value);
        if (!popup) return;
        flight.FlyStartTransform(popup->_receiveButton.Get());
        popup->CloseWhenOpened();
    };
    _receiveButton->SetListener(
        WhileOpened(this, [onWatched] { Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::Revive, -1, onWatched, nullptr); }));
}
