/*
 * Turns the events of one primary pointer into presses, taps, drags and long touches. The
 * pointer's id sits in _pointerDownID while it is pressed and moves to _pointerDragID when a drag
 * begins, so a release is either a tap or a drop. OnUpdate runs the timers for the repeat click
 * and the long touch.
 */
#include "game/board/FieldInputHandler.h"

#include "engine/canvas/HitArea.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(FieldInputHandler, Component, _inputArea)

void FieldInputHandler::SetEnable(bool isEnabled) {
    _isEnabled = isEnabled;
    ApplySwitches();
}

void FieldInputHandler::SetBlocked(bool isBlocked) {
    _isBlocked = isBlocked;
    ApplySwitches();
}

void FieldInputHandler::ApplySwitches() {
    const bool isOn = _isEnabled && !_isBlocked;
    if (!isOn) {
        // The id is cleared before the event goes out, so a listener that turns a switch again
        // does not cancel twice.
        if (std::exchange(_pointerDragID, std::nullopt)) Invoke(DragCancelEvent);
        if (std::exchange(_pointerDownID, std::nullopt)) ResetLongTouch();
    }
    _inputArea->SetEnabled(isOn);
}

void FieldInputHandler::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored until the first has ended its press or drag.
    if (!event.isPrimary || IsPointerDown() || IsDragging()) return;
    _pointerDownID = event.pointerId;
    _touchStartPos = event.worldPosition;
    // Sent before the reset below, which clears the repeat flag.
    Invoke(PointerDownEvent, event.worldPosition, _isRepeatClick);
    ResetRepeatClick();
    ResetLongTouch();
}

void FieldInputHandler::OnPointerUp(const PointerEvent& event) {
    // After a drag has begun the pressed id is empty, so its release never counts as a tap.
    if (_pointerDownID != event.pointerId) return;
    _pointerDownID.reset();
    if (!event.isCancelled) {
        Invoke(PointerUpEvent, event.worldPosition);
        // Opens the wait for a second tap. A cancelled press does not.
        _isRepeatClick = true;
    }
    ResetLongTouch();
}

void FieldInputHandler::OnBeginDrag(const PointerEvent& event) {
    if (_pointerDownID != event.pointerId) return;
    _pointerDragID = std::exchange(_pointerDownID, std::nullopt);
    Invoke(BeginDragEvent, event.worldPosition);
    ResetRepeatClick();
    ResetLongTouch();
}

void FieldInputHandler::OnDrag(const PointerEvent& event) {
    if (_pointerDragID == event.pointerId) Invoke(DragEvent, event.worldPosition);
}

void FieldInputHandler::OnEndDrag(const PointerEvent& event) {
    if (_pointerDragID != event.pointerId) return;
    _pointerDragID.reset();
    if (event.isCancelled) {
        Invoke(DragCancelEvent);
    } else {
        Invoke(EndDragEvent, event.worldPosition);
    }
}

void FieldInputHandler::OnUpdate() {
    if (_isRepeatClick) {
        _repeatClickElapsed += Time::Delta();
        // A press 0.3 after a tap is a repeat; at 0.5 the wait is over. Each press clears the
        // flag, so the timeout cannot fire during one.
        if (_repeatClickElapsed >= REPEAT_CLICK_MAX_WAIT_TIME) {
            Invoke(RepeatClickTimeOutEvent);
            ResetRepeatClick();
        }
    }
    if (IsPointerDown()) {
        _longTouchElapsed += Time::Delta();
        if (_longTouchElapsed >= MINIMUM_LONG_TOUCH_TIME) Invoke(LongTouchEvent, _touchStartPos);
    }
}

void FieldInputHandler::ResetRepeatClick() {
    _repeatClickElapsed = 0;
    _isRepeatClick = false;
}

void FieldInputHandler::ResetLongTouch() {
    _longTouchElapsed = 0;
    Invoke(LongTouchResetEvent);
}
