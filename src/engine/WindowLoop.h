#pragma once

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

class Engine;

// Runs an engine in a window, in real time and at no more than its target frame rate, until it is asked to quit.
class WindowLoop {
public:
    WindowLoop(Engine& engine, Window& window, std::string_view iconSprite);

    void Run();

private:
    void FollowTextTarget();
    void PreloadTextures();

    Engine& _engine;
    Window& _window;
    Renderer _renderer;
    DrawList _drawList;
    bool _isTyping = false;
};
