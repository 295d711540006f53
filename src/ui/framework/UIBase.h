#pragma once

#include "app/AnimatorHandler.h"
#include "data/Enums.h"
#include "engine/core/Params.h"
#include "engine/scene/Component.h"

class UICanvas;

// A screen. It is loaded once, registered on a canvas and then only shown and hidden. A concrete screen binds its
// buttons in OnUIInit and fills itself from the open parameters in OnUIOpen. An Animator on the screen's node plays its
// default state as the opening and the trigger "Close" as the closing; without one both happen inside the call.
class UIBase : public Component {
    COMPONENT(UIBase)

public:
    NESTED_ENUM(E_UIState, int32_t, None, OpenStart, Opened, CloseStart, Closed);

    void InitUI();

    // While the screen is still opening, this only replaces its parameters and its close action.
    void OpenUI(Params params = {}, Action onClose = nullptr, Action onOpen = nullptr);

    // Ignored while the screen is opening or closing. Without animation there is no sound and no OnUIClose.
    void CloseUI(bool isCloseAnim = true);
    void CloseUI(Action closeAction, bool isCloseAnim);

    // For a screen that finds, while opening, that it has nothing to show.
    void CloseWhenOpened();

    // For a screen that opens out of sight, behind the loading screen: it stands opened at once, in its final pose.
    void FinishOpening();

    void AutoCloseUI(float seconds);
    void SetUIState(E_UIState state);

    E_UIState UIState() const { return _uiState; }
    bool IsInit() const { return _isInit; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsBusy() const { return _uiState == E_UIState::OpenStart || _uiState == E_UIState::CloseStart; }

    // From the start of the opening to the end of the closing.
    bool IsOpened() const { return _uiState != E_UIState::None && _uiState != E_UIState::Closed; }

    void ChangeLayer(int layer);
    void ChangeLayer(E_UILayer layer) { ChangeLayer(static_cast<int>(layer)); }
    void MakeFullUI();
    void UpdateUILayoutElements();

    template <class T>
    bool TryGetParam(std::string_view key, T& value) const {
        return _uiOpenParam.TryGet(key, value);
    }

    // The parameter, or its type's default.
    template <class T>
    T GetParam(std::string_view key) const {
        T value;
        TryGetParam(key, value);
        return value;
    }

    virtual bool IsStopGameOnOpen() const { return false; }
    virtual int GetDefaultLayer() const { return static_cast<int>(E_UILayer::UI_Base); }

    // These run at every open, and on the manager's broadcasts while the screen is open.
    virtual void OnUpdateGoods() {}
    virtual void OnUpdateLanguage() {}

    virtual void OnUpdatePurchaseStatus() {}

protected:
    virtual void OnUIInit() {}
    virtual void OnUIOpen() {}
    virtual void OnUIOpenEnd() {}
    virtual void OnUIClose() {}
    virtual void OnUICloseEnd() {}

    AnimatorHandler _uiAnimator;

private:
    friend class UICanvas;

    void EnterOpenStart();
    void EnterOpened();
    void EnterCloseStart();
    void EnterClosed();
    Routine CloseAfter(float seconds);

    E_UIState _uiState = E_UIState::None;
    int _stateChanges = 0;  // Tells an entry step that one of its callbacks has already moved the screen on.
    Handle<UICanvas> _parentCanvas;
    Params _uiOpenParam;
    Action _closeAction;
    bool _isInit = false;
    bool _isEnabled = false;
    bool _closesWhenOpened = false;
};

// The action of a button that pays or grants. It runs only while the screen that `widget` is, or lies in, is Opened, so
// a second tap during the opening or closing animation, or once the scene is being left, does nothing.
Action WhileOpened(const Component* widget, Action action);
