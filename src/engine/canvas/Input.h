#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Node.h"

// Routes the window's pointer and keyboard events to the scene's handlers.
class Input {
public:
    // In reference pixels.
    static constexpr float DRAG_THRESHOLD = 10;

    static void Dispatch(const InputEvent& event);
    static void EndFrame();

    // Releases every pointer without a click.
    static void CancelPresses();

    // What catches a touch at this screen point, from the top down.
    static std::vector<Visual*> Raycast(Vec2 screenPoint);

    // Whether any pointer is held down.
    static bool IsPressing();

    // Whether the key went down in this frame: "Escape", "Q", ...
    static bool WasKeyPressed(std::string_view key);
    static bool WasBackPressed() { return WasKeyPressed("Escape"); }

    static Node* Selected();
    static void Select(Node* node);

    // While a text field is being edited, its node: the window then sends typed text.
    static Node* TextTarget();
    static void SetTextTarget(Node* node);
};
