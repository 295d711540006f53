#pragma once

#include <optional>

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

class HitArea;

// The pointer-sensitive area of the field. It follows one pointer at a time and reports taps and drags as world
// points; what they mean is for GameFieldInput to say.
class FieldInputHandler : public Component, public IPressHandler, public IDragHandler {
    COMPONENT(FieldInputHandler)

public:
    using InputClickDelegate = std::function<void(Vec2 position, bool isRepeat)>;
    using InputDelegate = std::function<void(Vec2 position)>;
    using InputEventDelegate = Action;

    // Two independent switches, the stage's and the simulator's. Turning either off ends a press or drag without
    // a tap or a drop.
    void SetEnable(bool isEnabled);
    void SetBlocked(bool isBlocked);

    bool IsPointerDown() const { return _pointerDownID.has_value(); }
    bool IsDragging() const { return _pointerDragID.has_value(); }
    bool IsRepeatClick() const { return _isRepeatClick; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    InputClickDelegate PointerDownEvent;
    InputDelegate PointerUpEvent;  // Only for a press that never became a drag.
    InputDelegate BeginDragEvent;
    InputDelegate DragEvent;
    InputDelegate EndDragEvent;
    InputEventDelegate DragCancelEvent;
    InputEventDelegate RepeatClickTimeOutEvent;
    InputDelegate LongTouchEvent;  // Every frame of a long press, with the point where it began.
    InputEventDelegate LongTouchResetEvent;

private:
    static constexpr float REPEAT_CLICK_MAX_WAIT_TIME = 0.5f;
    static constexpr float MINIMUM_LONG_TOUCH_TIME = 0.5f;

    void OnUpdate() override;
    void ApplySwitches();
    void ResetRepeatClick();
    void ResetLongTouch();

    Handle<HitArea> _inputArea;
    bool _isEnabled = true;
    bool _isBlocked = false;
    std::optional<int> _pointerDownID;
    std::optional<int> _pointerDragID;
    bool _isRepeatClick = false;
    float _repeatClickElapsed = 0;
    float _longTouchElapsed = 0;
    Vec2 _touchStartPos;
};
