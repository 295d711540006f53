#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// The orthographic camera of a scene, looking at its node's position.
class Camera : public Component {
    COMPONENT(Camera)

public:
    // The one most recently shown, or null.
    static Camera* Main();

    // By the main camera, or by a default one while there is none.
    static Rect VisibleWorld();
    static Affine WorldToScreen();
    static Vec2 WorldToScreenPoint(Vec2 world) { return WorldToScreen().Point(world); }
    static Vec2 ScreenToWorldPoint(Vec2 screen) { return WorldToScreen().Inverse().Point(screen); }

    // Raised when the visible world may have changed.
    static Signal<>& ViewChanged();

    void MakeMain();

    // Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

protected:
    void OnEnable() override { MakeMain(); }

private:
    static constexpr float DEFAULT_SIZE = 10;

    float _orthographicSize = DEFAULT_SIZE;
};
