/*
 * Drives a screen through opening, opened, closing and closed. The public calls store parameters
 * and callbacks and then ask SetUIState for a step, which runs the matching Enter method; the
 * animator's callback asks for the next one. Hooks and callbacks may change the state from within
 * a step, so a step compares _stateChanges with the value it began with and stops if another
 * change has overtaken it.
 */
#include "ui/framework/UIBase.h"

#include "app/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Layout.h"
#include "engine/scene/World.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIManager.h"

namespace {

void PlaySound(const std::string& name) {
    // Silent while there is no SoundManager.
    if (SoundManager::Inst) SoundManager::Inst->PlaySFX(name);
}

}  // namespace

REGISTER_COMPONENT(UIBase, Component, Optional(_uiAnimator))

void UIBase::InitUI() {
    if (std::exchange(_isInit, true)) return;
    _isEnabled = IsActiveSelf();
    // An animator that the handler already has is kept.
    if (!_uiAnimator.GetAnimator()) _uiAnimator.SetAnimator(GetComponent<Animator>());
    OnUIInit();
}

void UIBase::OpenUI(Params params, Action onClose, Action onOpen) {
    _isEnabled = true;
    SetActive(true);
    GetNode()->SetAsLastSibling();
    _closeAction = std::move(onClose);
    _uiOpenParam = std::move(params);
    // The parameters are stored by now, because onOpen and the open hooks may read them.
    Invoke(onOpen);
    SetUIState(E_UIState::OpenStart);
    if (UIManager::Inst) UIManager::Inst->OnUIOpenStateChange();
}

void UIBase::CloseUI(bool isCloseAnim) {
    // Ignoring a second close keeps the close action from running twice for one opening. State
    // None passes, which lets UICanvas close screens that were never opened.
    if (IsBusy() || _uiState == E_UIState::Closed) return;
    SetUIState(isCloseAnim ? E_UIState::CloseStart : E_UIState::Closed);
}

void UIBase::CloseUI(Action closeAction, bool isCloseAnim) {
    // Replaces the action given to OpenUI, even if the close itself is then ignored.
    _closeAction = std::move(closeAction);
    CloseUI(isCloseAnim);
}

void UIBase::CloseWhenOpened() {
    // While the screen is opening, the CloseUI below is ignored and the flag makes EnterOpened
    // close it. If it is already Opened, the flag stays false and it closes at once.
    _closesWhenOpened = _uiState == E_UIState::OpenStart;
    CloseUI();
}

void UIBase::FinishOpening() {
    if (_uiState != E_UIState::OpenStart) return;
    _uiAnimator.Finish();
    SetUIState(E_UIState::Opened);
}

void UIBase::AutoCloseUI(float seconds) {
    StartCoroutine(CloseAfter(seconds));
}

Routine UIBase::CloseAfter(float seconds) {
    // The delay must outlast the opening animation: a close that arrives while the screen is busy
    // is ignored and not tried again.
    co_await Seconds(seconds);
    CloseUI();
}

void UIBase::SetUIState(E_UIState state) {
    if (state == _uiState) return;
    const E_UIState previous = std::exchange(_uiState, state);
    ++_stateChanges;
    switch (state) {
        case E_UIState::OpenStart:
            // A screen that was closing is still shown, so nothing else would take it out of its closing pose.
            if (Animator* animator = _uiAnimator.GetAnimator(); animator && previous > E_UIState::Opened)
                animator->Restart();
            return EnterOpenStart();
        case E_UIState::Opened:
            return EnterOpened();
        case E_UIState::CloseStart:
            return EnterCloseStart();
        case E_UIState::Closed:
            return EnterClosed();
        case E_UIState::None:
            return;
    }
}

void UIBase::EnterOpenStart() {
    const int entered = _stateChanges;
    _closesWhenOpened = false;
    PlaySound("ui_popup_open");
    // A screen whose hook fails must still finish opening, or it could never be closed.
    Guarded([this] {
        OnUIOpen();
        OnUpdateGoods();
        OnUpdateLanguage();
    });
    // On a first open `entered` is 1. If OnUIOpen calls FinishOpening, the count becomes 2 and no
    // opening animation is started for a screen that is already Opened.
    if (entered == _stateChanges) _uiAnimator.SetTrigger(this, "", [this] { SetUIState(E_UIState::Opened); });
}

void UIBase::EnterOpened() {
    const int entered = _stateChanges;
    OnUIOpenEnd();
    if (entered == _stateChanges && std::exchange(_closesWhenOpened, false)) CloseUI();
}

void UIBase::EnterCloseStart() {
    const int entered = _stateChanges;
    PlaySound("ui_popup_close");
    Guarded([this] { OnUIClose(); });
    if (entered != _stateChanges || !_isEnabled) return;
    _uiAnimator.SetTrigger(this, "Close", [this] { SetUIState(E_UIState::Closed); });
}

void UIBase::EnterClosed() {
    const int entered = _stateChanges;
    Guarded([this] { Invoke(_closeAction); });
    // The close action may open this same screen again; hiding it now would undo that.
    if (entered != _stateChanges) return;

    _isEnabled = false;
    SetActive(false);
    OnUICloseEnd();
    if (UIManager::Inst) {
        // The state is already Closed, so this screen no longer counts when the manager decides
        // whether the game stays stopped.
        UIManager::Inst->OnUIOpenStateChange();
        UIManager::Inst->PlayPopupSequence();
    }
}

void UIBase::ChangeLayer(int layer) {
    if (_parentCanvas) GetNode()->SetParent(_parentCanvas->GetLayerTranform(layer), Node::Keep::Local);
}

void UIBase::MakeFullUI() {
    UIManager::MakeFullUI(GetNode());
}

void UIBase::UpdateUILayoutElements() {
    if (_isInit) Layout::Rebuild(*GetNode());
}

Action WhileOpened(const Component* widget, Action action) {
    return Bind(widget, [widget, action = std::move(action)] {
        // Looked up at each call, so a widget that has moved follows its present screen, and one
        // outside any screen does nothing.
        const UIBase* screen = widget->GetNode()->GetComponentInParent<UIBase>();
        if (screen && screen->UIState() == UIBase::E_UIState::Opened && !World::IsSceneChanging()) Invoke(action);
    });
}
