#pragma once

#include <deque>
#include <map>

#include "app/BaseManager.h"
#include "app/OrderedSet.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "ui/framework/UIBase.h"

class Camera;
class IUITop;
class UIBase_Main_Bottom;
class UIExtension_Reddot;
class UIExtension_Shop;
class UIPopup;
class UIPopup_Loading;

// Shows, finds and refreshes screens by name. A screen is loaded from "UI/<folder>/<name>" the first time it is asked
// for, on a later frame; after that it opens inside the call. The manager also plays the queue of lobby popups and
// shows the toast and the common popups.
//
// Each Show yields the opened screen, or null. The plain forms call `onOpen` just before the screen's open hooks; the
// forms for a screen type call `onOpenGet` after them. Callbacks are kept: Bind them to their owners.
class UIManager : public BaseManager<UIManager> {
public:
    template <class T>
    using OnOpenGet = std::type_identity_t<std::function<void(T*)>>;

    // Everything that can be said about showing a screen.
    struct ShowRequest {
        std::string name;
        E_UIDir folder = E_UIDir::Common;
        E_UICanvas canvas = E_UICanvas::UI;
        int layer = static_cast<int>(E_UILayer::UI_Base);
        Params params;
        Action onClose;
        Action onOpen;
        bool isFullSize = true;
        std::function<void(UIBase*)> onOpenGet;
        bool (*accepts)(UIBase*) = nullptr;
    };

    struct YesOrNo {
        std::string title;
        std::string content;
        std::string yesText;
        std::string noText;
        Action yesAction;
        Action noAction;
        Action onClose;
        bool isCloseOnClick = true;
        E_ButtonColor yesColor = E_ButtonColor::NONE;
        E_ButtonColor noColor = E_ButtonColor::NONE;
    };

    UIManager();
    ~UIManager() override;

    const std::shared_ptr<UIExtension_Shop> Extension_Shop;
    const std::shared_ptr<UIExtension_Reddot> Reddot;

    // A popup was shown; the last shown popup was hidden.
    Signal<> PopupOpenEvent;
    Signal<> PopupClearedEvent;

    // The scene-load process calls these, in this order.
    void OnSceneLoadStart(Camera* camera);
    void OnSceneLoadEnd();
    void OnSceneOpenEnd() { EnablePopupSequence(); }

    Task<Handle<UIBase>> ShowUI(ShowRequest request);
    Task<Handle<UIBase>> ShowPopupUI(std::string name, E_UIDir folder, Params params = {}, Action onClose = nullptr,
                                     Action onOpen = nullptr);

    template <class T>
    Task<Handle<T>> ShowPopupUI(std::string name, E_UIDir folder, Params params = {}, Action onClose = nullptr,
                                OnOpenGet<T> onOpenGet = nullptr) {
        return Show<T>({name, folder, E_UICanvas::UI, POPUP_LAYER, params, onClose}, onOpenGet);
    }

    template <class T = UIBase>
    Task<Handle<T>> ShowBaseUI(std::string name, E_UIDir folder, E_UICanvas canvas, Params params = {},
                               OnOpenGet<T> onOpenGet = nullptr) {
        return Show<T>({name, folder, canvas, BASE_LAYER, params}, onOpenGet);
    }

    template <class T = UIBase>
    Task<Handle<T>> ShowOverlayUI(std::string name, E_UIDir folder, Params params = {}, Action onClose = nullptr,
                                  OnOpenGet<T> onOpenGet = nullptr) {
        return Show<T>({name, folder, E_UICanvas::UI, OVERLAY_LAYER, params, onClose}, onOpenGet);
    }

    template <class T = UIBase>
    Task<Handle<T>> ShowStaticUI(std::string name, E_UIDir folder, E_UILayer layer, Params params = {},
                                 Action onClose = nullptr, OnOpenGet<T> onOpenGet = nullptr) {
        return Show<T>({name, folder, E_UICanvas::Static, static_cast<int>(layer), params, onClose}, onOpenGet);
    }

    // Loads a screen of the popup layer and registers it without opening it, for a scene that opens it with OpenUI once
    // its loading screen has gone. A screen that was registered before is only moved to that layer.
    Task<Handle<UIBase>> PreparePopupUI(std::string name, E_UIDir folder);

    // Requests for one name that overlap share one instance.
    Task<Handle<UIBase>> LoadBaseUI(std::string name, E_UIDir folder, Handle<Node> parent);

    // A new widget of the folder FieldUI, on a layer of the UI canvas. It is no screen, and is not registered.
    template <class T>
    Task<Handle<T>> LoadFieldUI(std::string name, int layer, Vec2 worldPosition) {
        const Handle<Node> node = co_await LoadFieldNode(name, layer, worldPosition);
        co_return node ? node->GetComponent<T>() : nullptr;
    }

    template <class T = UIBase>
    T* GetUI(const std::string& name, E_UICanvas canvas) const {
        return dynamic_cast<T*>(FindUI(name, canvas));
    }

    // Broadcasts to every open screen.
    void Execute(const std::function<void(UIBase*)>& action) const;
    void UpdateGoodsUI();
    void UpdateLanguage();
    void UpdatePurchaseStatus();

    // Screens report here.
    void OnUIOpenStateChange();
    void OnPopupOpen(UIPopup* popup);
    void OnPopupClosed(UIPopup* popup);

    bool IsUILoading() const { return !_loadingTasks.empty(); }
    bool IsPopupRunning() const;
    void CloseAllPopups(bool isCloseAnim);

    // All but those of the Static canvas.
    void DestroyAllUI();

    UICanvas* GetCanvas(E_UICanvas type) const;
    Node* GetUIEarnGoodsParent() const;
    bool TryGetWorldSizeToCanvasSize(E_UICanvas canvas, Vec2 worldSize, Vec2& canvasSize) const;
    static void MakeFullUI(Node* node);
    static std::string GetLayerName(int layer);

    // Null in a scene that has none.
    IUITop* UIBase_Main_Top() const { return _uIBase_Main_Top; }
    UIBase_Main_Bottom* UiBase_Main_Bottom() const { return _uiBase_Main_Bottom; }

    // The popup sequence: queued popups open one at a time, once the scene has opened and nothing else is in the way.
    // Adding fails for a content that is still locked and for a name that is already waiting. Here `onOpen`, too, runs
    // after the popup's open hooks.
    bool AddPopupSequence(std::string name, E_UIDir folder, E_Content content, Params params = {},
                          Action onClose = nullptr, Action onOpen = nullptr);

    template <class T>
    bool AddPopupSequence(std::string name, E_UIDir folder, E_Content content, Params params = {},
                          Action onClose = nullptr, OnOpenGet<T> onOpenGet = nullptr) {
        return Enqueue(ForType<T>({name, folder, E_UICanvas::UI, POPUP_LAYER, params, onClose}, onOpenGet), content);
    }

    void PlayPopupSequence();
    bool IsSequencePlayPossible() const;
    bool IsPopupSequenceEnabled() const { return _isPopupSequenceEnabled; }
    void EnablePopupSequence();
    void ResetPopupSequece();

    // The toast shows the string of this index, or `text` for index 0.
    void ShowToastMessage(int stringIndex, std::string text = {});
    void ShowToastMessage(std::string text);

    Task<> ShowYesOrNoPopup(YesOrNo question);
    void ShowRewardPopup(OrderedMap<int, int> package, Action onClose = nullptr);
    void OnGoodsNotEnough(E_Item kind);

    // The loading screens show before any manager exists. The first living registration stays.
    static void SetCommonLoading(UIPopup_Loading* screen);
    static void SetCommonSmallLoading(UIPopup_Loading* screen);
    static void ShowLoading();
    static void ShowSmallLoading();
    static void CloseLoading();
    static void CloseSmallLoading();

private:
    static constexpr int BASE_LAYER = static_cast<int>(E_UILayer::UI_Base);
    static constexpr int POPUP_LAYER = static_cast<int>(E_UILayer::UI_Popup);
    static constexpr int OVERLAY_LAYER = static_cast<int>(E_UILayer::UI_Overlay);

    struct UIOpenMessage {
        std::string UIName;
        Action OpenAction;
    };

    struct Load {
        Handle<Node> parent;
        Task<Handle<UIBase>> task;
    };

    template <class T>
    static ShowRequest ForType(ShowRequest request, OnOpenGet<T> onOpenGet) {
        request.accepts = [](UIBase* screen) { return dynamic_cast<T*>(screen) != nullptr; };
        if (onOpenGet) request.onOpenGet = [onOpenGet](UIBase* screen) { onOpenGet(static_cast<T*>(screen)); };
        return request;
    }

    template <class T>
    Task<Handle<T>> Show(ShowRequest request, OnOpenGet<T> onOpenGet) {
        const Handle<UIBase> screen = co_await ShowUI(ForType<T>(std::move(request), std::move(onOpenGet)));
        co_return static_cast<T*>(screen.Get());
    }

    // Finds or loads the screen, and puts it on its canvas and layer. `hidesNew` keeps one that was loaded hidden.
    Task<Handle<UIBase>> PlaceUI(ShowRequest request, bool hidesNew);
    UIBase* FindUI(const std::string& name, E_UICanvas canvas) const;
    Task<Handle<Node>> LoadFieldNode(std::string name, int layer, Vec2 worldPosition);
    bool Enqueue(ShowRequest request, E_Content content);
    Task<> ShowToast(std::string text);

    static inline Handle<UIPopup_Loading> _commonLoading;
    static inline Handle<UIPopup_Loading> _commonSmallLoading;

    OrderedMap<E_UICanvas, Handle<UICanvas>> _canvases;
    std::map<std::string, Load> _loadingTasks;
    OrderedSet<UIPopup*> _openedPopups;
    Handle<UIBase> _commonToastMessage;
    Handle<IUITop> _uIBase_Main_Top;
    Handle<UIBase_Main_Bottom> _uiBase_Main_Bottom;
    bool _isPopupSequenceEnabled = false;
    std::deque<UIOpenMessage> UISequenceQueue;
};
