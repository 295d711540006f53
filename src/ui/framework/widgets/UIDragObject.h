#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

class Canvas;

// Lets the player drag a widget across its canvas, above everything else on it. The widget always returns to where it
// started; DragEndEvent decides what the drop means.
class UIDragObject : public Component, public IDragHandler {
    COMPONENT(UIDragObject)

public:
    // Told the widget's world position.
    using UIDragObjEvent = std::function<void(Vec2)>;

    UIDragObjEvent DragStartEvent;
    UIDragObjEvent DragEndEvent;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void PutBack();

    Handle<Node> _targetRectTr;
    Handle<Canvas> _canvas;
    Handle<Node> _originalParent;  // Set only during a drag.
    Placement _originalPosition;
    int _originalSiblingIndex = 0;
};
