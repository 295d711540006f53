/*
 * Shows one layer over the dimmed stage and, for the add-merge boost, lets the player choose an
 * amount and confirm it. Opening picks the layer and decides whether the lock is seen; the caller
 * then supplies either an icon and text or an apply function. A tap on an amount button merely
 * records its index, and the confirm button turns that index into an amount and hands it to the
 * apply function. The tutorial walks the same path by itself through a coroutine.
 */
#include "ui/ingame/boosts/UIOverlay_GameManualBoost.h"

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "game/stage/UI_Stencil.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIText.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIOverlay_GameManualBoost, UIBase, _layers, Optional(_dummyImg), _stencil, _boostIcon,
                   _boostGameDesText, _lockUI, Optional(_tutoAnimObject), _addMergeBtns, _addMergeConfirmBtn)

namespace {

constexpr const char* UNLOCK_SHOWN_KEY = "UnlockAnimation";
// Selects the amount 4, by the rule in GetAddMergeMassAmount.
constexpr int TUTORIAL_BUTTON = 2;
constexpr int MONTHLY_PASS_BUTTON = 3;

}  // namespace

UI_Stencil* UIOverlay_GameManualBoost::Stencil() const {
    return _stencil;
}

void UIOverlay_GameManualBoost::OnUIInit() {
    // Read once here; the last button and the lock in OnUIOpen both go by this value.
    _hasMonthlyPass = UserDataManager::Inst->Goods->HasMonthlyPass();
    Util::SetActive(_dummyImg, false);
    Util::SetActive(_tutoAnimObject, false);

    // Relies on the list ending with the button at MONTHLY_PASS_BUTTON, the one whose amount comes
    // from the config.
    _addMergeBtns.back()->SetEnabled(_hasMonthlyPass);
    for (int i = 0; i < std::ssize(_addMergeBtns); ++i) {
        _addMergeBtns[i]->SetListener([this, i] { OnClick_AddMergeBtn(i); });
        _addMergeBtns[i]->ButtonText()->SetString(ToText(GetAddMergeMassAmount(i)));
    }

    TutorialManager::Inst->AddTutorialTrans(E_TutorialType::SelectBoost52002,
                                            _addMergeBtns.at(TUTORIAL_BUTTON)->GetNode());
    TutorialManager::Inst->TutorialEvents[E_TutorialType::SelectBoost52002] =
        Bind(this, [this] { InvokeButtonSequence(); });
}

void UIOverlay_GameManualBoost::OnUIOpen() {
    E_InGameStencilLayer layer;
    if (!TryGetParam("Layer", layer)) layer = E_InGameStencilLayer::None;
    SetLayer(layer);

    // A pass holder sees the lock spring open, once per install.
    const bool showsUnlock = _hasMonthlyPass && layer == E_InGameStencilLayer::Boost_AddMerge &&
                             !PlayerPrefsManager::Inst->HasKey(UNLOCK_SHOWN_KEY);
    // The lock is also shown to a pass holder when the unlock is due, since its animator has to be
    // active to play the trigger.
    _lockUI->SetActive(!_hasMonthlyPass || showsUnlock);
    if (showsUnlock) {
        // Stored as the animation starts, so a later opening finds the key and leaves the lock
        // hidden.
        PlayerPrefsManager::Inst->SetString(UNLOCK_SHOWN_KEY, UNLOCK_SHOWN_KEY);
        _lockUI->SetTrigger("Reward_UnLock");
    }
}

void UIOverlay_GameManualBoost::SetLayer(E_InGameStencilLayer layer) {
    // The enum's number is the index into the list, so the order of _layers must follow the enum.
    // A value without an entry hides them all.
    for (int i = 0; i < std::ssize(_layers); ++i) _layers[i]->SetActive(i == static_cast<int>(layer));
}

void UIOverlay_GameManualBoost::SetCommonBoostContent(const std::string& iconName, const Table_Boost_Data* boost) {
    Util::SetSprite(_boostIcon, ResourceManager::E_Atlas::Icon_Common, iconName);
    if (boost) _boostGameDesText->SetString(Util::GetDes(boost->GameDes));
}

void UIOverlay_GameManualBoost::SetAddMergeBoostContent(std::function<void(int)> apply) {
    // A choice left from an earlier use is dropped, so confirming before a new tap does nothing.
    _selectedAddMergeIdx = -1;
    _addMergeConfirmBtn->SetListener(
        WhileOpened(this, [this, apply = std::move(apply)] { OnClick_ConfirmAddMerge(apply); }));
    UpdateAddMergeBtns();
}

// Buttons 0, 1 and 2 give 2, 3 and 4; button 3 gives the configured amount. The 0 for other
// indices, such as -1 for no choice, is what stops a confirm.
int UIOverlay_GameManualBoost::GetAddMergeMassAmount(int buttonIndex) {
    if (buttonIndex == MONTHLY_PASS_BUTTON) return TableManager::Config_Setting->MonthlyPassMassProduction;
    return buttonIndex >= 0 && buttonIndex < MONTHLY_PASS_BUTTON ? buttonIndex + 2 : 0;
}

void UIOverlay_GameManualBoost::UpdateAddMergeBtns() {
    for (int i = 0; i < std::ssize(_addMergeBtns); ++i) {
        _addMergeBtns[i]->SetColor(i == _selectedAddMergeIdx ? E_ButtonColor::BLUE : E_ButtonColor::YELLOW);
    }
}

void UIOverlay_GameManualBoost::OnClick_AddMergeBtn(int index) {
    _selectedAddMergeIdx = index;
    UpdateAddMergeBtns();
}

void UIOverlay_GameManualBoost::OnClick_ConfirmAddMerge(const std::function<void(int)>& apply) const {
    if (const int amount = GetAddMergeMassAmount(_selectedAddMergeIdx); amount > 0) Invoke(apply, amount);
}

// Plays the choice and the confirmation a frame apart. The confirm listener is tied to the overlay
// being open, so closing has to come last.
Task<> UIOverlay_GameManualBoost::InvokeButtonSequence() {
    OnClick_AddMergeBtn(TUTORIAL_BUTTON);
    co_await NextFrame();
    _addMergeConfirmBtn->InvokeOnClick();
    co_await NextFrame();
    CloseUI();
}
