/*
 * Maps between world and screen for the camera most recently made main, and raises ViewChanged
 * when a camera is made main or given a size.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Screen.h"

namespace {

Handle<Camera> mainCamera;

}  // namespace

REGISTER_COMPONENT(Camera, Component, _orthographicSize)

Camera* Camera::Main() {
    return mainCamera;
}

Rect Camera::VisibleWorld() {
    const float height = 2 * (mainCamera ? mainCamera->_orthographicSize : DEFAULT_SIZE);
    return Rect::Around(mainCamera ? mainCamera->GetNode()->Position() : Vec2{}, {height * Screen::Aspect(), height});
}

Affine Camera::WorldToScreen() {
    const Rect visible = VisibleWorld();
    // With size 10 on a screen 1080 high, 20 units get 54 pixels each, and a camera at the origin
    // puts world y 0 at 540.
    const float pixelsPerUnit = Screen::Size().y / visible.Height();
    return Affine::Of(-visible.min * pixelsPerUnit, 0, Vec2::All(pixelsPerUnit));
}

Signal<>& Camera::ViewChanged() {
    static Signal<> signal;
    return signal;
}

void Camera::SetOrthographicSize(float size) {
    _orthographicSize = size;
    ViewChanged().Raise();
}

void Camera::MakeMain() {
    mainCamera = this;
    ViewChanged().Raise();
}
