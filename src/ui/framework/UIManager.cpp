/*
 * Brings screens up by name and passes changes on to the open ones. ShowUI lets PlaceUI find the
 * screen on its canvas, or load and register it, and then opens it with the request's parameters
 * and callbacks. Loads take time and a scene may be left meanwhile, so canvases and screens are
 * held by handle and a load whose parent has gone yields null. At a scene load the canvases must
 * be registered before OnSceneLoadEnd, which finds the goods bar and the bottom bar through them.
 * Screens report their opening and closing back, and the game's stop flag follows from that.
 */
#include "ui/framework/UIManager.h"

#include "app/ResourceManager.h"
#include "app/SceneMoveManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"
#include "ui/framework/IUITop.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIPopup.h"
#include "ui/lobby/bars/UIBase_Main_Bottom.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/purchase/UIExtension_Shop.h"

// The extensions are made here because the header only forward-declares their classes.
UIManager::UIManager()
    : Extension_Shop(std::make_shared<UIExtension_Shop>()), Reddot(std::make_shared<UIExtension_Reddot>()) {}

UIManager::~UIManager() = default;

void UIManager::OnSceneLoadStart(Camera* camera) {
    for (UICanvas* canvas : World::FindAll<UICanvas>()) {
        Handle<UICanvas>& registered = _canvases[canvas->CanvasType()];
        // The Static canvas lives on across scenes, so when a scene brings another one, the
        // newcomer is destroyed and the registered one keeps its screens. The other canvases go
        // with their scene, which leaves a null handle to be filled.
        if (registered && registered != canvas) {
            canvas->GetNode()->Destroy();
            continue;
        }
        registered = canvas;
        if (canvas->CanvasType() == E_UICanvas::Static) canvas->GetNode()->KeepAcrossScenes();
    }
    for (const auto& [type, canvas] : _canvases) {
        if (!canvas) continue;
        canvas->SetCamera(camera);
        canvas->UpdateSettings();
    }
    // A load for a canvas that has gone would otherwise keep IsUILoading true until it finished.
    std::erase_if(_loadingTasks, [](const auto& load) { return !load.second.parent; });
    _uIBase_Main_Top = nullptr;
    Reddot->CleanOnSceneChange();
    ResetPopupSequece();
}

void UIManager::OnSceneLoadEnd() {
    if (SceneMoveManager::CurrentScene == SceneMoveManager::E_SceneType::Main) {
        _uIBase_Main_Top = GetUI<IUITop>("UI_Base_Main_Top", E_UICanvas::UI);
        _uiBase_Main_Bottom = GetUI<UIBase_Main_Bottom>("UI_Base_Main_Bottom", E_UICanvas::UI);
    } else if (GameScene::Inst && GameScene::Inst->GetCurrentGameType() == E_GameType::Season) {
        _uIBase_Main_Top = GetUI<IUITop>("UI_Base_SeasonGame_Top", E_UICanvas::UI);
    }
}

Task<Handle<UIBase>> UIManager::ShowUI(ShowRequest request) {
    // PlaceUI gets a copy of the request, so the parameters and callbacks are still here to be
    // moved out after the wait.
    const Handle<UIBase> screen = co_await PlaceUI(request, false);
    if (!screen) co_return nullptr;
    screen->OpenUI(std::move(request.params), std::move(request.onClose), std::move(request.onOpen));
    // Runs after OpenUI has returned, so a screen without an animation may already be Opened, or
    // even closed again.
    Invoke(request.onOpenGet, screen);
    co_return screen;
}

Task<Handle<UIBase>> UIManager::PreparePopupUI(std::string name, E_UIDir folder) {
    return PlaceUI({std::move(name), folder, E_UICanvas::UI, POPUP_LAYER}, true);
}

Task<Handle<UIBase>> UIManager::PlaceUI(ShowRequest request, bool hidesNew) {
    const Handle<UICanvas> canvas = GetCanvas(request.canvas);
    if (!canvas) co_return nullptr;
    // The reference stays valid across the wait because the request is a parameter kept by this
    // coroutine.
    const auto isWanted = [&request](UIBase* screen) {
        return screen && (!request.accepts || request.accepts(screen));
    };

    Handle<UIBase> screen = canvas->GetUI(request.name);
    // Without an `accepts` check any screen of that name will do; the typed Show forms set one
    // that tests the class.
    if (isWanted(screen)) {
        screen->ChangeLayer(request.layer);
    } else {
        screen = co_await LoadBaseUI(request.name, request.folder, canvas->GetNode());
        if (!screen) co_return nullptr;
        if (!isWanted(screen)) {
            Log::Error("[UIManager] {} is a screen of another class", request.name);
            screen->GetNode()->Destroy();
            co_return nullptr;
        }
        // Must precede AddUI: InitUI takes the screen's enabled flag from whether its node is
        // active.
        if (hidesNew) screen->SetActive(false);
        // When overlapping requests have shared one load, the later ones find the name taken here.
        // AddUI then only logs a warning, and they go on with the same screen.
        canvas->AddUI(screen, request.name, request.layer);
    }
    if (request.isFullSize) screen->MakeFullUI();
    co_return screen;
}

Task<Handle<UIBase>> UIManager::ShowPopupUI(std::string name, E_UIDir folder, Params params, Action onClose,
                                            Action onOpen) {
    return ShowUI({std::move(name), folder, E_UICanvas::UI, POPUP_LAYER, std::move(params), std::move(onClose),
                   std::move(onOpen)});
}

Task<Handle<UIBase>> UIManager::LoadBaseUI(std::string name, E_UIDir folder, Handle<Node> parent) {
    if (!parent) co_return nullptr;
    // A record whose parent has gone belongs to a scene that was left, so it is replaced by a
    // fresh load instead of being joined.
    if (const auto load = _loadingTasks.find(name); load == _loadingTasks.end() || !load->second.parent) {
        _loadingTasks[name] = {
            parent, ResourceManager::Inst->GetPrefabAsset<UIBase>(fmt::format("UI/{}/{}", folder, name), parent)};
    }
    // A copy of the task, because the record may be erased or replaced during the wait.
    const Task<Handle<UIBase>> task = _loadingTasks[name].task;
    const Handle<UIBase> screen = co_await task;

    // By now the record may be that of a newer load, for the next scene's canvas.
    std::erase_if(_loadingTasks, [&](const auto& load) { return load.first == name && !load.second.task.IsRunning(); });
    // The parent may have been destroyed while the prefab was loading.
    co_return parent ? screen : nullptr;
}

Task<Handle<Node>> UIManager::LoadFieldNode(std::string name, int layer, Vec2 worldPosition) {
    UICanvas* canvas = GetCanvas(E_UICanvas::UI);
    if (!canvas) co_return nullptr;
    // The canvas is a plain pointer, so it is used only before the wait.
    const Handle<ResourceAsset> widget = co_await ResourceManager::Inst->GetPrefabAsset(
        fmt::format("UI/{}/{}", E_UIDir::FieldUI, name), canvas->GetLayerTranform(layer));
    if (!widget) co_return nullptr;
    widget->GetNode()->SetPosition(worldPosition);
    co_return widget->GetNode();
}

UIBase* UIManager::FindUI(const std::string& name, E_UICanvas canvas) const {
    const UICanvas* registered = GetCanvas(canvas);
    return registered ? registered->GetUI(name) : nullptr;
}

void UIManager::Execute(const std::function<void(UIBase*)>& action) const {
    // Loops over a copy, so an action may change the registered canvases.
    for (const auto canvases = _canvases; const auto& [type, canvas] : canvases) {
        if (canvas) canvas->Execute(action);
    }
}

void UIManager::UpdateGoodsUI() {
    // A purchase broadcasts between its spending and its granting, which one failing screen must not keep apart.
    Execute([](UIBase* screen) { Guarded([screen] { screen->OnUpdateGoods(); }); });
    Reddot->UpdateOnGoodsUpdate();
}

void UIManager::UpdateLanguage() {
    Execute(&UIBase::OnUpdateLanguage);
}

void UIManager::UpdatePurchaseStatus() {
    Execute(&UIBase::OnUpdatePurchaseStatus);
}

void UIManager::OnUIOpenStateChange() {
    if (!GameScene::Inst) return;
    // Worked out anew from all open screens instead of being switched on and off. If two screens
    // stop the game and one closes, the other still holds it stopped; a closing screen counts
    // until it is Closed.
    bool isStopped = false;
    Execute([&](UIBase* screen) { isStopped |= screen->IsStopGameOnOpen(); });
    GameScene::Inst->Routine->IsStopByUI = isStopped;
}

void UIManager::OnPopupOpen(UIPopup* popup) {
    // Added before the event, so its listeners already find the popup in the set.
    _openedPopups.Add(popup);
    PopupOpenEvent.Raise();
}

void UIManager::OnPopupClosed(UIPopup* popup) {
    _openedPopups.Remove(popup);
    // With two popups open, the first to close leaves one and raises nothing; the second leaves
    // none and raises the event.
    if (_openedPopups.Count() == 0) PopupClearedEvent.Raise();
}

bool UIManager::IsPopupRunning() const {
    // Asks the canvases, not _openedPopups, so a popup counts from the start of its opening to the
    // end of its closing.
    return std::ranges::any_of(
        _canvases, [](const auto& entry) { return entry.second && entry.second->GetRunningPopupCount() > 0; });
}

void UIManager::CloseAllPopups(bool isCloseAnim) {
    Execute([isCloseAnim](UIBase* screen) {
        // A popup that is still opening ignores this call and stays.
        if (dynamic_cast<UIPopup*>(screen)) screen->CloseUI(isCloseAnim);
    });
}

void UIManager::DestroyAllUI() {
    for (const auto& [type, canvas] : _canvases) {
        if (canvas && type != E_UICanvas::Static) canvas->RemoveAllUI();
    }
}

UICanvas* UIManager::GetCanvas(E_UICanvas type) const {
    const auto found = _canvases.find(type);
    // Null both for a type that was never registered and for a canvas that went with its scene.
    return found == _canvases.end() ? nullptr : found->second.Get();
}

Node* UIManager::GetUIEarnGoodsParent() const {
    UICanvas* canvas = GetCanvas(E_UICanvas::UI);
    // Creates the overlay root if no screen has used that layer yet.
    return canvas ? canvas->GetLayerTranform(OVERLAY_LAYER) : nullptr;
}

bool UIManager::TryGetWorldSizeToCanvasSize(E_UICanvas canvas, Vec2 worldSize, Vec2& canvasSize) const {
    const UICanvas* registered = GetCanvas(canvas);
    // The size is set to zero when there is no canvas, so the caller's old value never survives a
    // false result.
    canvasSize = registered ? registered->WorldSizeToCanvasSize(worldSize) : Vec2{};
    return registered != nullptr;
}

void UIManager::MakeFullUI(Node* node) {
    if (node) node->FillParent();
}

std::string UIManager::GetLayerName(int layer) {
    if (layer == BASE_LAYER) return "Layer_Base";
    if (layer == POPUP_LAYER) return "Layer_Popup";
    if (layer == OVERLAY_LAYER) return "Layer_Overlay";
    return fmt::format("Layer_{0}", layer);
}
