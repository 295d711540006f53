/*
 * Registers screens by name, sorts them into layer roots and runs actions on the open ones. At
 * creation the canvas takes its settings from its type, then registers and closes the screens
 * already below it. AddUI ties a screen to the canvas, and the screen's ChangeLayer comes back to
 * GetLayerTranform for its parent node, which is made on first use.
 */
#include "ui/framework/UICanvas.h"

#include <ranges>

#include "app/Util.h"
#include "engine/scene/Camera.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopup.h"

namespace {

UICanvas_Settings SettingsFor(E_UICanvas type) {
    switch (type) {
        case E_UICanvas::Field:
            return {"UI_Back", 0};
        case E_UICanvas::UI:
            return {"UI", 0};
        case E_UICanvas::Static:
            // Shares the sorting layer of the UI canvas, so the order decides: 1000 draws above 0.
            return {"UI", 1000};
        default:
            return {"Defalut", 0};
    }
}

}  // namespace

REGISTER_COMPONENT(UICanvas, Component, _canvasType)

void UICanvas::OnCreate() {
    Init();
    UpdateSettings();
    for (UIBase* screen : GetNode()->GetComponentsInChildren<UIBase>()) {
        AddUI(screen, screen->Name(), screen->GetDefaultLayer());
        screen->CloseUI();
    }
}

void UICanvas::Init() {
    // The settings are filled in once, so changes made to CanvasSetting survive the later
    // UpdateSettings calls at scene loads.
    if (std::exchange(_isInit, true)) return;
    _canvas = GetComponent<Canvas>();
    CanvasSetting = SettingsFor(_canvasType);
}

void UICanvas::UpdateSettings() {
    // A name that is no SortingLayer value falls back to Default.
    _canvas->SetSortingLayer(ParseEnum<SortingLayer>(CanvasSetting.SortingLayer).value_or(SortingLayer::Default));
    _canvas->SetSortingOrder(CanvasSetting.SortingOrder);
    _canvas->SetScreenMatch(CanvasSetting.ScreenMatchMode, CanvasSetting.MatchWidthOrHeight);
}

// Every canvas is drawn through the main camera.
void UICanvas::SetCamera(Camera* camera) {
    if (camera) camera->MakeMain();
}

bool UICanvas::AddUI(UIBase* screen, const std::string& name, int layer) {
    if (!screen) return false;
    // An entry whose handle has become null counts as free, so its name can be registered again.
    if (Find(name)) {
        Util::LogWarning("[UICanvas] Already Added : " + name);
        return false;
    }
    _uiContainer[name] = screen;
    // Must precede ChangeLayer, which does nothing for a screen without a canvas.
    screen->_parentCanvas = this;
    screen->InitUI();
    screen->ChangeLayer(layer);
    return true;
}

void UICanvas::RemoveAllUI() {
    // The registry is emptied before the nodes are destroyed, so nothing that runs meanwhile can
    // find these screens or disturb the loop.
    for (const auto& [name, screen] : std::exchange(_uiContainer, {})) {
        if (screen) screen->GetNode()->Destroy();
    }
}

Node* UICanvas::GetLayerTranform(int layer) {
    Handle<Node>& root = _areaDictionary[layer];
    if (!root) {
        root = Node::Create(UIManager::GetLayerName(layer), GetNode());
        UIManager::MakeFullUI(root);
        // Going from the highest layer down, each root is put first. With layers 1, 2 and 5, 5
        // goes first, then 2, then 1, which leaves the order 1, 2, 5 with the highest drawn last.
        for (const auto& [value, area] : _areaDictionary | std::views::reverse) area->SetAsFirstSibling();
    }
    return root;
}

void UICanvas::Execute(const std::function<void(UIBase*)>& action) const {
    std::vector<Handle<UIBase>> screens;  // A copy, because the action may register more.
    for (const auto& [name, screen] : _uiContainer) screens.push_back(screen);
    for (const Handle<UIBase>& screen : screens) {
        if (screen && screen->IsOpened()) action(screen);
    }
}

int UICanvas::GetRunningPopupCount() const {
    int count = 0;
    // Execute passes screens that are opening or closing too, so a popup counts until it is
    // Closed.
    Execute([&](UIBase* screen) { count += dynamic_cast<UIPopup*>(screen) != nullptr; });
    return count;
}

Vec2 UICanvas::WorldSizeToCanvasSize(Vec2 worldSize) const {
    if (_canvas->IsWorldSpace()) return worldSize;
    // From screen pixels to canvas units: 200 pixels at a scale factor of 2 are 100 units.
    return Camera::WorldToScreen().Vector(worldSize) / GetScaleFactor();
}

UIBase* UICanvas::Find(const std::string& name) const {
    const auto found = _uiContainer.find(name);
    return found == _uiContainer.end() ? nullptr : found->second.Get();
}
