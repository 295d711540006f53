#pragma once

#include <vector>

#include "engine/core/Math.h"

class Visual;
struct InputEvent;

struct PointerEvent {
    int pointerId = 0;
    bool isPrimary = true;  // A finger, or the left mouse button.
    Vec2 position;          // A screen point.
    Vec2 pressPosition;
    Vec2 delta;  // In screen pixels, since the previous event of this drag.
    Vec2 worldPosition;
    bool isCancelled = false;  // The press ends because the window lost it, not because it was released.
};

// A component takes part in pointer routing by implementing these. An event goes to the topmost visual that catches
// it and rises from there to the first node that has a handler of its kind.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    // Also when the press is taken over by an ancestor's drag, or is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}

    // After OnPointerUp, when released on the same handler and no drag began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

// A drag stays with the handler that it began on, wherever the pointer goes. On release OnPointerUp comes first.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

// A press selects the node that has such a handler. The selected node gets the keyboard.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    // KeyDown, Text and Composition events. Returns whether the event is used up.
    virtual bool OnKeyboard(const InputEvent&) { return false; }

protected:
    ~ISelectHandler() = default;
};

// On a canvas's node: may drop or reorder the hits among that canvas's widgets, which come from the top down.
class IHitFilter {
public:
    virtual void FilterHits(Vec2 worldPosition, std::vector<Visual*>& hits) = 0;

protected:
    ~IHitFilter() = default;
};
