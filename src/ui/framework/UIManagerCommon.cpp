// The UI manager's toast, loading screens and common popups.

#include "app/Util.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/common/UIPopup_Loading.h"

namespace {

// Text indexes for the toasts of OnGoodsNotEnough; ShowToastMessage turns them into words through
// Util::GetDes.
constexpr int NOT_ENOUGH_COINS = 1104;
constexpr int NOT_ENOUGH_GEMS = 1105;
constexpr int NOT_ENOUGH_HEARTS = 1106;

}  // namespace

// An index of 0 means there is no table text, and `text` is shown as given; with any other index
// `text` is ignored. The task of ShowToast is not awaited, so the caller goes on while the toast
// screen may still be loading.
void UIManager::ShowToastMessage(int stringIndex, std::string text) {
    ShowToast(stringIndex != 0 ? Util::GetDes(stringIndex) : std::move(text));
}

void UIManager::ShowToastMessage(std::string text) {
    ShowToast(std::move(text));
}

Task<> UIManager::ShowToast(std::string text) {
    if (!_commonToastMessage) {
        _commonToastMessage = co_await ShowStaticUI("UI_Common_ToastMessage", E_UIDir::Common, E_UILayer::UI_Overlay);
    }
    // After a failed load the member is still null, so this message is dropped and the next toast
    // tries to load the screen again.
    if (!_commonToastMessage) co_return Util::LogError("[UIManager] Toast Message Load Error");

    // Hiding it ends the display time of the message before.
    _commonToastMessage->CloseUI();
    _commonToastMessage->OpenUI({{"Text", text}});
}

// The keys must match, letter for letter, those that UIPopup_CommonYesNo::OnUIOpen reads.
// `onClose` is no parameter of the popup: it goes to ShowPopupUI, apart from the two answers'
// actions.
Task<> UIManager::ShowYesOrNoPopup(YesOrNo question) {
    Params params{{"TitleText", question.title},
                  {"ContentText", question.content},
                  {"YesText", question.yesText},
                  {"NoText", question.noText},
                  {"YesAction", question.yesAction},
                  {"NoAction", question.noAction},
                  {"IsCloseOnClick", question.isCloseOnClick}};
    // A colour of NONE is left out rather than passed on, so that TryGetParam fails in the popup
    // and the button's colour is not touched.
    if (question.yesColor != E_ButtonColor::NONE) params.Set("YesColor", question.yesColor);
    if (question.noColor != E_ButtonColor::NONE) params.Set("NoColor", question.noColor);
    co_await ShowPopupUI("UI_Popup_Common_YesNo", E_UIDir::Common, std::move(params), question.onClose);
}

void UIManager::ShowRewardPopup(OrderedMap<int, int> package, Action onClose) {
    ShowPopupUI("UI_Popup_RewardConfirm", E_UIDir::Main, {{"package", std::move(package)}}, std::move(onClose));
}

void UIManager::OnGoodsNotEnough(E_Item kind) {
    switch (kind) {
        case E_Item::Heart:
            return ShowToastMessage(NOT_ENOUGH_HEARTS);
        case E_Item::Coin:
            return ShowToastMessage(NOT_ENOUGH_COINS);
        case E_Item::Gem:
            return ShowToastMessage(NOT_ENOUGH_GEMS);
        // Energy gets a popup that is told which goods are short, where hearts, coins and gems get
        // a toast. Other kinds are ignored without a message.
        case E_Item::Energy:
            ShowPopupUI("UI_Popup_Common_Goods", E_UIDir::Common, {{"GoodsType", kind}});
            return;
        default:
            return;
    }
}

// The first screen to register stays; a later one is ignored while the first is still held. Until
// one is registered, showing and closing do nothing.
void UIManager::SetCommonLoading(UIPopup_Loading* screen) {
    if (!_commonLoading) _commonLoading = screen;
}

void UIManager::SetCommonSmallLoading(UIPopup_Loading* screen) {
    if (!_commonSmallLoading) _commonSmallLoading = screen;
}

void UIManager::ShowLoading() {
    if (_commonLoading) _commonLoading->OpenUI();
}

void UIManager::ShowSmallLoading() {
    if (_commonSmallLoading) _commonSmallLoading->OpenUI();
}

// No count of ShowLoading calls is kept here, so a single call closes the screen however many
// callers asked for it.
void UIManager::CloseLoading() {
    if (_commonLoading) _commonLoading->CloseUI();
}

void UIManager::CloseSmallLoading() {
    if (_commonSmallLoading) _commonSmallLoading->CloseUI();
}
