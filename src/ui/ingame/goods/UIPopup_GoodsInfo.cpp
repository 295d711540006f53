/*
 * Runs the popup for hearts and energy, which share one layout and differ in texts, shop rows and
 * visible buttons. Fill redraws everything from the current goods, both on opening and whenever
 * goods change, and SetOffers adds prices and amounts once both shop rows are found. A coroutine
 * moves the timer every second and calls Fill again when no time remains. The buttons act on the
 * package rows cached by Fill, so it has to run before they can grant anything.
 */
#include "ui/ingame/goods/UIPopup_GoodsInfo.h"

#include "app/PlayerPrefsManager.h"
#include "app/SceneMoveManager.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Format.h"
#include "game/stage/GameScene.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIText.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Stage.h"

REGISTER_COMPONENT(UIPopup_GoodsInfo, UIPopup, _icon, _titleText, _descText, _quantityText, _timeSlider, _timeText,
                   _freeHeartText, _chargeHeartText, _playerBtn, _freeBtn, _chargeBtn)

namespace {

// What differs between the two kinds: text ids for the title, the full state and the growing
// state, and the shop row of the gem refill.
struct GoodsKind {
    int titleString;
    int fullString;
    int growingString;
    int refillShopRow;
};

constexpr GoodsKind HEARTS{1120, 1121, 1122, 8302};
constexpr GoodsKind ENERGY{1110, 1123, 1108, 8303};
constexpr int FREE_SHOP_ROW = 8301;

// The daily reset deletes it.
constexpr const char* FREE_HEARTS_TAKEN_KEY = "DailiyFreeHeart";

// Keeps the doubled price within an int.
constexpr int MOST_DOUBLINGS = 20;

// Null for a group without rows, which AmountText shows as an empty text and the click handlers
// take as nothing to grant.
const Table_Package_Data* FirstPackageRow(int group) {
    const std::vector<const Table_Package_Data*> rows = TableUtil::GetShopPackages(group);
    return rows.empty() ? nullptr : rows.front();
}

std::string AmountText(const Table_Package_Data* row) {
    return row ? ToText(row->ItemValue) : std::string();
}

}  // namespace

void UIPopup_GoodsInfo::Show(E_Item kind) {
    UIManager::Inst->ShowPopupUI("UI_Popup_Common_Goods", E_UIDir::Common, {{"GoodsType", kind}});
}

// Returns 0 for other kinds, so the result may serve as a divisor only for hearts and energy.
float UIPopup_GoodsInfo::GetFullRemainTime(E_Item kind) {
    if (kind == E_Item::Heart) return static_cast<float>(TableManager::Config_Setting->HeartChargeTime);
    if (kind == E_Item::Energy) return static_cast<float>(TableManager::Config_Setting->EnergyChargeTime);
    return 0;
}

void UIPopup_GoodsInfo::OnUIInit() {
    UIPopup::OnUIInit();
    // Closes before acting, because the action may open another popup or leave the scene.
    _playerBtn->SetListener(WhileOpened(this, [this] {
        CloseUI();
        OnClick_GameStart();
    }));
    _freeBtn->SetListener(WhileOpened(this, [this] { OnClick_Free(); }));
    _chargeBtn->SetListener(WhileOpened(this, [this] { OnClick_Charge(); }));
}

void UIPopup_GoodsInfo::OnUIOpen() {
    Fill();
    // Ends the routine of an earlier opening, so that two never update the timer side by side.
    _refreshRoutine.Stop();
    _refreshRoutine = StartCoroutine(RefreshEverySecond());
}

void UIPopup_GoodsInfo::Fill() {
    if (E_Item kind; TryGetParam("GoodsType", kind)) _ItemType = kind;
    const bool isHeart = _ItemType == E_Item::Heart;
    const GoodsKind& kind = isHeart ? HEARTS : ENERGY;
    const int held = UserDataManager::Inst->Goods->GetGoods(_ItemType);
    // Goods grow only below the maximum; this one flag picks the description, the slider and the
    // buttons.
    const bool isGrowing = held < UserDataManager::Inst->Goods->MaxCount(_ItemType);

    _titleText->SetString(Util::GetDes(kind.titleString));
    _descText->SetString(Util::GetDes(isGrowing ? kind.growingString : kind.fullString));
    _quantityText->SetString(ToText(held));
    Util::SetSprite(_icon, _ItemType);
    for (UIButton* button : {_playerBtn, _freeBtn, _chargeBtn})
        button->SetIcon(ResourceManager::E_Atlas::Icon_Common, _ItemType);

    _timeSlider->SetActive(isGrowing);
    // For hearts the play button replaces the refills once they are full. For energy it is shown
    // at all times, beside the refill while energy can still grow.
    _playerBtn->SetActive(!isHeart || !isGrowing);
    _freeBtn->SetActive(isHeart && isGrowing);
    _chargeBtn->SetActive(isGrowing);
    // Hearts show the fixed number 1; energy shows the amount in the first row of the play reward
    // package.
    _playerBtn->ButtonText()->SetString(
        isHeart ? "1" : AmountText(FirstPackageRow(TableManager::Config_Setting->PlayRewardEnergy)));

    _freeShopData = TableManager::Shop->Require(FREE_SHOP_ROW);
    _chargeShopData = TableManager::Shop->Require(kind.refillShopRow);
    // SetOffers and GetChargePrice read both rows without checking, so they depend on this test.
    if (_freeShopData && _chargeShopData) SetOffers();
}

void UIPopup_GoodsInfo::SetOffers() {
    if (_ItemType == E_Item::Heart) {
        const int taken = PlayerPrefsManager::Inst->GetInt(FREE_HEARTS_TAKEN_KEY);
        const int limit = TableManager::Config_Setting->MaxHeart;
        // Shows how many free hearts were taken out of the limit, for which the heart maximum is
        // used. At the limit the button is disabled as well as recoloured.
        _freeBtn->PriceText()->SetString(Format("{0}/{1}", taken, limit));
        _freeBtn->SetEnabled(taken < limit);
        _freeBtn->SetColor(taken < limit ? E_ButtonColor::BLUE : E_ButtonColor::DISABLE);
    } else {
        _freeBtn->PriceText()->SetString(ToText(_freeShopData->BuyValue));
    }
    _chargeBtn->PriceText()->SetString(ToText(GetChargePrice()));

    _freePackageData = FirstPackageRow(_freeShopData->PackageGroupId);
    _chargePackageData = FirstPackageRow(_chargeShopData->PackageGroupId);
    _freeHeartText->SetString(AmountText(_freePackageData));
    _chargeHeartText->SetString(AmountText(_chargePackageData));
}

// A Gemx2 price doubles with each counted charge: a base of 50 and a count of 3 give 50 << 3 =
// 400. The count is held between 0 and MOST_DOUBLINGS, so the price stops rising there. Other buy
// types cost the plain value.
int UIPopup_GoodsInfo::GetChargePrice() const {
    if (_chargeShopData->BuyType != E_Buy_Type::Gemx2) return _chargeShopData->BuyValue;
    return _chargeShopData->BuyValue << std::clamp(UserDataManager::Inst->Goods->GetChargeEnergeCount(), 0,
                                                   MOST_DOUBLINGS);
}

Routine UIPopup_GoodsInfo::RefreshEverySecond() {
    while (true) {
        // Updates before the first wait, so the timer is right at once, and reads the kind anew
        // each time in case Fill has changed it.
        UpdateTimeUI(_ItemType);
        co_await Seconds(1);
    }
}

void UIPopup_GoodsInfo::UpdateTimeUI(E_Item kind) {
    const float remaining = TimeManager::Inst->GetRemainingTime(kind);
    if (remaining > 0) {
        // Turns the time left into progress: with 75 of 300 seconds to go, the slider stands at 1
        // - 0.25 = 0.75.
        _timeSlider->SetValue(1 - remaining / GetFullRemainTime(kind));
        _timeText->SetString(
            Util::GetTimeString(static_cast<int>(remaining), {Util::E_TimeUnit::MIN, Util::E_TimeUnit::SEC}));
    } else {
        // Fetches the amount anew, as a unit may have just grown, and hides the slider if the
        // goods are now full.
        Fill();
        _timeSlider->SetValue(1);
        _timeText->SetString("-");
    }
}

void UIPopup_GoodsInfo::OnClick_GameStart() {
    // Hearts lead straight to the stage entry. Energy does so only when none is left and a game
    // scene is running; otherwise the tap just closes the popup.
    if (_ItemType == E_Item::Heart) {
        ShowGameEnterUI();
    } else if (_ItemType == E_Item::Energy && UserDataManager::Inst->Goods->GetGoods(E_Item::Energy) == 0 &&
               GameScene::Inst) {
        // Main stages give energy, so that is where an exhausted player is sent.
        GameScene::Inst->ExitGameScene({{SceneMoveManager::CallbackKey, [] { ShowGameEnterUI(); }}});
    }
}

// Static, so the callback handed to the scene change needs no popup to still exist.
void UIPopup_GoodsInfo::ShowGameEnterUI() {
    const UserData_Stage& progress = *UserDataManager::Inst->Stage;
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Enter", E_UIDir::Game,
                                 {{"StageIndex", progress.GetCurrentStage(progress.GetCurrentTheme())}});
}

void UIPopup_GoodsInfo::OnClick_Free() {
    if (!_freePackageData) return;
    // Kind and amount are copied at the tap, so the reward matches what was offered even if Fill
    // changes the fields while the advertisement runs.
    const auto onWatched = [this, kind = _ItemType, amount = _freePackageData->ItemValue] {
        CloseUI();
        UserDataManager::Inst->Goods->AddGoods(kind, amount);
        if (kind != E_Item::Heart) return;
        // Counts the reward towards the limit shown by SetOffers, and only after the advertisement
        // has paid out.
        PlayerPrefsManager::Inst->SetInt(FREE_HEARTS_TAKEN_KEY,
                                         PlayerPrefsManager::Inst->GetInt(FREE_HEARTS_TAKEN_KEY) + 1);
    };
    // A failed advertisement only shows a message; neither the goods nor the count change.
    Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::FreeHeart, -1, Bind(this, onWatched),
                               Bind(this, [] { UIManager::Inst->ShowToastMessage("fail"); }));
}

void UIPopup_GoodsInfo::OnClick_Charge() {
    if (!_chargePackageData) return;
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    // The price is worked out before ChargeEnergy runs, so this purchase costs what the button
    // showed. The refill, the log entry and the closing all wait for the payment; if it is
    // refused, the popup stays open and nothing is granted.
    goods.MinusGoods(E_Item::Gem, GetChargePrice(), [&](E_Item, int, bool isPaid) {
        if (!isPaid) return;
        Vaz_Log::Inst->SimplePackageLog(_ItemType);
        goods.AddGoods(_ItemType, _chargePackageData->ItemValue);
        if (_ItemType == E_Item::Energy) goods.ChargeEnergy();
        CloseUI();
    });
}
