#pragma once

#include <string>

#include "engine/core/Math.h"

// Something that the player or the system did to the window. Each type fills only the fields that it names.
struct InputEvent {
    enum class Type {
        PointerDown,  // pointer, button, position
        PointerMove,  // pointer, position; the mouse also moves with no button held
        PointerUp,    // pointer, button, position
        Wheel,        // position, wheel
        KeyDown,      // key, repeat, control
        Text,         // text: what was typed, or what an input method has settled on
        Composition,  // text: what an input method is still putting together; empty when that ends
        Resize,       // size
        FocusLost,
        FocusGained,
        Background,  // The window was minimised, or the app left the screen.
        Foreground,
        Quit,
    };
    enum class Button { Left, Right, Middle };

    static constexpr int MOUSE = -1;

    Type type = Type::PointerMove;
    int pointer = MOUSE;  // Fingers count from 0.
    Button button = Button::Left;
    Vec2 position;    // Window pixels from the top left; outside the window while a drag has left it.
    Vec2 wheel;       // In notches; y is positive away from the player.
    Vec2 size;        // Window pixels.
    std::string key;  // "Escape", "Backspace", "Return", "Left", "Space", "F1", "Q", ...
    bool repeat = false;
    bool control = false;
    std::string text;
};
