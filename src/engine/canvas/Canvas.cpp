/*
 * Lays a screen canvas over the camera's view: the node is sized in canvas units, then scaled to
 * the visible world. This happens on creation, when the view changes and when the match settings
 * change.
 */
#include "engine/canvas/Canvas.h"

#include "engine/scene/Camera.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Screen.h"

REGISTER_COMPONENT(Canvas, Component, _layer, _order, _worldSpace, _screenMatchMode, _matchWidthOrHeight)

void Canvas::SetScreenMatch(ScreenMatchMode mode, float matchWidthOrHeight) {
    _screenMatchMode = mode;
    _matchWidthOrHeight = matchWidthOrHeight;
    FitToView();
}

float Canvas::ScaleFactor() const {
    const float byWidth = Screen::Size().x / Screen::REFERENCE_SIZE.x;
    const float byHeight = Screen::Size().y / Screen::REFERENCE_SIZE.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand:
            // With ratios of 1.2 and 1.5 the scale is 1.2, so the canvas is never smaller than the
            // reference size in either direction.
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            return Lerp(byWidth, byHeight, Clamp01(_matchWidthOrHeight));
    }
    return 1;
}

void Canvas::Visit(SceneVisit& visit) {
    visit.BeginCanvas(GetSortKey());
}

void Canvas::OnCreate() {
    if (_worldSpace) return;
    Camera::ViewChanged().Subscribe(this, [this] { FitToView(); });
    FitToView();
}

void Canvas::FitToView() {
    if (_worldSpace) return;
    const Rect visible = Camera::VisibleWorld();
    const Vec2 size = Screen::Size() / ScaleFactor();
    GetNode()->SetSize(size);
    // Must use the same height that was just set, so that the scaled node is exactly as high as
    // the view.
    GetNode()->SetLocalScale(Vec2::All(visible.Height() / size.y));
    GetNode()->SetPosition(visible.Center());
}
