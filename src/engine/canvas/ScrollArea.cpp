#include "engine/canvas/ScrollArea.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawOrder.h"

namespace {

// Rates are per second, of an exponential approach.
constexpr float FRICTION_RATE = 2.5f;
constexpr float BRAKE_RATE = 25;  // Past an end.
constexpr float SPRING_RATE = 14;
constexpr float WHEEL_RATE = 18;
constexpr float TRACKING_RATE = 25;  // How soon the speed of a fling forgets the earlier drag.

constexpr float WHEEL_NOTCH = 130;
constexpr float RESTING_SPEED = 8;
constexpr float RESTING_DISTANCE = 0.25f;

// Past an end the content follows the pointer less and less, and never further than the reach.
constexpr float GIVE = 0.5f;
constexpr float REACH = 300;

float Stretched(float pull) {
    return pull * GIVE / (1 + std::abs(pull) * GIVE / REACH);
}

float PullFor(float stretch) {
    return stretch / GIVE / std::max(1 - std::abs(stretch) / REACH, 0.01f);
}

float Share(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

REGISTER_COMPONENT(ScrollArea, Graphic, _content, Optional(_viewport), _horizontal)

float ScrollArea::NormalizedPosition() const {
    const float travelled = Clamp01(Range() > 0 ? Offset() / Range() : 0);
    return _horizontal ? travelled : 1 - travelled;
}

void ScrollArea::SetNormalizedPosition(float position) {
    StopMovement();
    SetOffset(Range() * Clamp01(_horizontal ? position : 1 - position));
}

void ScrollArea::StopMovement() {
    _velocity = 0;
    _wheelDistance = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _isDragging = true;
    _pointerOffset = PointerOffset(event.pressPosition);
    _lastOffset = Offset();
}

// By steps, so that code may shift the content under the pointer in the middle of a drag.
void ScrollArea::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    const float pointer = PointerOffset(event.position);
    const float step = pointer - std::exchange(_pointerOffset, pointer);
    const float inside = Clamped(Offset());
    const float pulled = inside + PullFor(Offset() - inside) + step;
    SetOffset(Clamped(pulled) + Stretched(pulled - Clamped(pulled)));
}

void ScrollArea::OnWheel(Vec2 notches) {
    if (_isDragging) return;
    _velocity = 0;
    _wheelDistance += ((_horizontal ? notches.x : 0) - notches.y) * WHEEL_NOTCH;
}

void ScrollArea::Visit(SceneVisit& visit) {
    Graphic::Visit(visit);
    if (Viewport() == GetNode()) visit.ClipToRect();
}

void ScrollArea::OnDisable() {
    StopMovement();
    _isDragging = false;
}

void ScrollArea::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) return;
    if (_isDragging) {
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, Share(TRACKING_RATE, seconds));
    } else {
        Coast(seconds);
    }
    const bool moved = std::exchange(_lastOffset, Offset()) != Offset();
    const bool resized = std::exchange(_lastRange, Range()) != Range();
    if (moved || resized) ValueChanged.Raise(NormalizedPosition());
}

void ScrollArea::Coast(float seconds) {
    float offset = Offset();
    if (_wheelDistance != 0) {
        _wheelDistance = Clamped(offset + _wheelDistance) - offset;
        const float step =
            _wheelDistance * (std::abs(_wheelDistance) < RESTING_DISTANCE ? 1 : Share(WHEEL_RATE, seconds));
        _wheelDistance -= step;
        return SetOffset(offset + step);
    }

    const float inside = Clamped(offset);
    const float overshoot = offset - inside;
    _velocity *= 1 - Share(overshoot == 0 ? FRICTION_RATE : BRAKE_RATE, seconds);
    if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;

    // Content that a refill left wholly out of sight comes back at once.
    const bool snaps =
        std::abs(overshoot) < RESTING_DISTANCE || std::abs(overshoot) > std::max(REACH, Viewport()->Size()[Axis()]);
    offset = snaps ? inside : offset - overshoot * Share(SPRING_RATE, seconds);
    SetOffset(offset + _velocity * seconds);
}

float ScrollArea::Offset() const {
    const Rect view = Viewport()->LocalRect();
    return _horizontal ? view.min.x - ContentBounds().min.x : ContentBounds().max.y - view.max.y;
}

void ScrollArea::SetOffset(float offset) {
    // Rounding alone must not keep the content, and ValueChanged, from coming to rest.
    const float change = offset - Offset();
    if (std::abs(change) < 0.01f) return;
    Vec2 position = _content->AnchoredPosition();
    position[Axis()] += change * Forward();
    _content->SetAnchoredPosition(position);
}

float ScrollArea::Range() const {
    return std::max(ContentBounds().Size()[Axis()] - Viewport()->Size()[Axis()], 0.f);
}

float ScrollArea::PointerOffset(Vec2 screenPoint) const {
    return Viewport()->WorldTransform().Inverse().Point(Camera::ScreenToWorldPoint(screenPoint))[Axis()] * Forward();
}

// From the placements and not through the world, which is flat while a popup opens from scale 0.
Rect ScrollArea::ContentBounds() const {
    Rect bounds = _content->LocalRect();
    for (const Node* node = _content; node != Viewport() && node->Parent(); node = node->Parent()) {
        bounds = node->GetPlacement().TransformIn(node->Parent()->LocalRect()).Bounds(bounds);
    }
    return bounds;
}
