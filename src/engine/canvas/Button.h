#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Signal.h"

// A rectangle that can be clicked. Its children are its picture; they dip while it is held.
class Button : public Graphic, public IPressHandler, public ISelectHandler {
    COMPONENT(Button)

public:
    Button() { SetCatchesTouches(true); }

    // Raised by a click of the primary button while the button is interactable.
    Signal<> Clicked;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool Catches(Vec2 point, const Rect& rect) const override;
    void Visit(SceneVisit& visit) override;

protected:
    void OnDisable() override;

private:
    float Dip() const;
    float DippedScale() const { return Lerp(1.f, _pressedScale, Dip()); }
    void SetHeld(bool isHeld);

    bool _interactable = true;
    float _pressedScale = 0.93f;
    bool _isHeld = false;
    float _dipAtChange = 0;
    double _changeTime = 0;
};
