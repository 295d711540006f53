/*
 * Presents a free and a paid offer to continue, and passes the value bought to the success action.
 * OnUIOpen clears that action, so it has to be set after opening. The status bar is raised on
 * opening and lowered either on success or when closing ends.
 */
#include "ui/ingame/stage/UIPopup_GameContinue.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "game/stage/GameScene.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/ingame/stage/ContinueElements.h"

REGISTER_COMPONENT(UIPopup_GameContinue, UIPopup, _continueDescText, _gemElement, _adElement)

namespace {

constexpr int TIME_UP_STRING = 2031;
constexpr int NO_CUSTOMERS_STRING = 2032;
constexpr int RULE_BROKEN_STRING = 2033;

void MoveStatusBarTo(E_UILayer layer) {
    if (GameScene::Inst) GameScene::Inst->ChangeTopUILayer(static_cast<int>(layer));
}

}  // namespace

void UIPopup_GameContinue::OnUIOpen() {
    _successAction = nullptr;
    const auto* free = GetParam<const Table_Continue_Data*>("FreeData");
    const auto* paid = GetParam<const Table_Continue_Data*>("PayData");
    const auto onSuccess = [this](float value) { OnContinueSuccess(value); };

    // SetElem returns early for a missing offer, so both elements are hidden first and a leftover
    // from the last open cannot show.
    _adElement->ActiveUI(false);
    _gemElement->ActiveUI(false);
    _adElement->SetElem(free, onSuccess);
    _gemElement->SetElem(paid, onSuccess);

    // The description follows the paid offer and uses the free one only when there is no paid one.
    const Table_Continue_Data* offer = paid ? paid : free;
    SetTopDesc(offer ? offer->EndType : E_StageEndType::None, offer ? offer->FailType : E_StageFailType::None);
    MoveStatusBarTo(E_UILayer::UI_Popup);
}

// Declining lowers the bar too, or a retry would be played with it above the field's widgets.
void UIPopup_GameContinue::OnUICloseEnd() {
    MoveStatusBarTo(E_UILayer::UI_Base);
}

void UIPopup_GameContinue::SetTopDesc(E_StageEndType endType, E_StageFailType failType) {
    std::string text;
    if (endType == E_StageEndType::Customer) text = Util::GetDes(NO_CUSTOMERS_STRING);
    if (endType == E_StageEndType::Time) text = Util::GetDes(TIME_UP_STRING);
    // The fail type counts only when there is no end type; if neither is set, the text is empty.
    if (endType == E_StageEndType::None && failType != E_StageFailType::None) text = Util::GetDes(RULE_BROKEN_STRING);
    _continueDescText->SetString(text);
}

void UIPopup_GameContinue::OnContinueSuccess(float value) {
    // An advertisement may answer after the offer was declined.
    if (UIState() != E_UIState::Opened) return;
    // The bar is lowered before the action resumes the stage, without waiting for the popup to
    // finish closing.
    MoveStatusBarTo(E_UILayer::UI_Base);
    Invoke(_successAction, value);
    CloseUI();
}
