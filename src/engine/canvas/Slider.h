#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Signal.h"

// A value from 0 to a maximum. Its own sprite is the track; `bar` is a filled image that shows the value, and `handle`
// rides along the width of its parent. It only shows, and lets touches through, unless it is `draggable`.
class Slider : public Image, public IPressHandler, public IDragHandler {
    COMPONENT(Slider)

public:
    // Also when code changes the value.
    Signal<float> ValueChanged;

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }
    float NormalizedValue() const { return Clamp01(_value / _maxValue); }

    // Both clamp the value. The NaN of 0/0 counts as 0.
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    bool Catches(Vec2 point, const Rect& rect) const override { return _draggable && rect.Contains(point); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

protected:
    void OnFieldsSet() override;

private:
    void Follow(const PointerEvent& event);
    void Show();

    Handle<Image> _bar;
    Handle<Node> _handle;
    float _value = 0;
    float _maxValue = 1;
    bool _draggable = false;
};
