#pragma once

#include <map>

#include "engine/canvas/Canvas.h"
#include "engine/core/OrderedMap.h"
#include "ui/framework/UIBase.h"

class Camera;

struct UICanvas_Settings {
    std::string SortingLayer;
    int SortingOrder = 0;
    ::ScreenMatchMode ScreenMatchMode = ::ScreenMatchMode::Expand;
    float MatchWidthOrHeight = 0;
};

// One of a scene's three canvases: the registry of its screens by name, and a root for each layer in use, so that
// higher layers draw above lower ones. Screens placed under it in the scene are registered and closed when it is
// created.
class UICanvas : public Component {
    COMPONENT(UICanvas)

public:
    UICanvas_Settings CanvasSetting;

    E_UICanvas CanvasType() const { return _canvasType; }

    void Init();
    void UpdateSettings();
    void SetCamera(Camera* camera);

    bool AddUI(UIBase* screen, const std::string& name, int layer);
    void RemoveAllUI();
    Node* GetLayerTranform(int layer);

    template <class T = UIBase>
    T* GetUI(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }

    template <class T>
    bool TryGetUI(const std::string& name, Handle<T>& screen) const {
        screen = GetUI<T>(name);
        return screen;
    }

    // On every open screen, in the order of registration.
    void Execute(const std::function<void(UIBase*)>& action) const;
    int GetRunningPopupCount() const;

    Vec2 WorldSizeToCanvasSize(Vec2 worldSize) const;
    float GetScaleFactor() const { return _canvas->ScaleFactor(); }

protected:
    void OnCreate() override;

private:
    UIBase* Find(const std::string& name) const;

    E_UICanvas _canvasType = E_UICanvas::None;
    Handle<Canvas> _canvas;
    std::map<int, Handle<Node>> _areaDictionary;
    OrderedMap<std::string, Handle<UIBase>> _uiContainer;
    bool _isInit = false;
};
