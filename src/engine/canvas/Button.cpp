#include "engine/canvas/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/DrawOrder.h"

namespace {

constexpr float DIP_SECONDS = 0.06f;

}  // namespace

REGISTER_COMPONENT(Button, Graphic, _interactable, _pressedScale)

void Button::OnPointerDown(const PointerEvent& event) {
    SetHeld(event.isPrimary && _interactable);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.isPrimary && _interactable) Clicked.Raise();
}

// Undoes the dip, or a press near the edge would slip off the button.
bool Button::Catches(Vec2 point, const Rect& rect) const {
    return Graphic::Catches(Lerp(rect.Center(), point, DippedScale()), rect);
}

// The dip exists only in the picture, so it never fights a tween or an animator for the node's scale.
void Button::Visit(SceneVisit& visit) {
    Graphic::Visit(visit);
    if (const float scale = DippedScale(); scale != 1) {
        visit.toWorld = visit.toWorld * Affine::Of(visit.rect.Center() * (1 - scale), 0, Vec2::All(scale));
    }
}

void Button::OnDisable() {
    _isHeld = false;
    _dipAtChange = 0;
}

float Button::Dip() const {
    const float travelled = static_cast<float>(Time::UnscaledElapsed() - _changeTime) / DIP_SECONDS;
    return Clamp01(_dipAtChange + (_isHeld ? travelled : -travelled));
}

void Button::SetHeld(bool isHeld) {
    _dipAtChange = Dip();
    _changeTime = Time::UnscaledElapsed();
    _isHeld = isHeld;
}
