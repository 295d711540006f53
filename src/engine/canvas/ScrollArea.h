#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Signal.h"

// Lets the player drag, fling and wheel `content` behind a viewport, downwards or, if `horizontal`, sideways. Without a
// `viewport` (the content's parent, with a Mask) its own node is the viewport and clips. Code may also move or resize
// the content directly; past its ends it springs back.
class ScrollArea : public Graphic, public IPressHandler, public IDragHandler, public IWheelHandler {
    COMPONENT(ScrollArea)

public:
    ScrollArea() { SetCatchesTouches(true); }

    // With the normalised position, at most once a frame, whoever moved the content.
    Signal<float> ValueChanged;

    Node* Content() const { return _content; }
    Node* Viewport() const { return _viewport ? _viewport.Get() : GetNode(); }

    // 1 is the top and 0 the bottom; sideways, 0 is the left. Content that fits is at the top or the left.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void StopMovement();
    bool IsDragging() const { return _isDragging; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    void OnWheel(Vec2 notches) override;
    void Visit(SceneVisit& visit) override;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Coast(float seconds);

    // Lengths along the axis in the viewport's units, growing from the top or the left towards the end.
    int Axis() const { return _horizontal ? 0 : 1; }
    float Forward() const { return _horizontal ? -1 : 1; }
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    float Clamped(float offset) const { return std::clamp(offset, 0.f, Range()); }
    float PointerOffset(Vec2 screenPoint) const;
    Rect ContentBounds() const;

    Handle<Node> _content;
    Handle<Node> _viewport;
    bool _horizontal = false;

    bool _isDragging = false;
    float _pointerOffset = 0;
    float _velocity = 0;
    float _wheelDistance = 0;  // Still to go.
    float _lastOffset = 0;
    float _lastRange = 0;
};
