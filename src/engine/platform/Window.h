#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/InputEvent.h"

struct SDL_Window;
union SDL_Event;
struct Sprite;

struct WindowOptions {
    std::string title;
    std::optional<Vec2> size;  // Without one, as large as fits the desktop in the proportions of `shape`.
    Vec2 shape{750, 1334};
    bool offscreen = false;  // Never shown, and needs no display.
};

// The game's resizable window and the source of its input. While one is shown, SIGTERM and SIGINT arrive as Quit.
class Window {
public:
    // Throws std::runtime_error, with a message for the player, when no window can be opened.
    explicit Window(const WindowOptions& options);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels.
    Vec2 Size() const;

    void SetTitle(const std::string& title);
    void SetIcon(const Sprite& sprite);

    // Text and Composition events come only between these two. An input method opens its list next to `field`, which
    // is in window pixels.
    void StartTextInput(const Rect& field = {});
    void StopTextInput();

    // What has happened since the last call.
    std::vector<InputEvent> PollEvents();

    // For the renderer.
    SDL_Window* Native() const { return _window; }

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event);
    std::optional<InputEvent> TranslateFinger(const SDL_Event& event);
    std::optional<InputEvent> MoveToBackground(bool background);
    float PixelsPerPoint() const;

    SDL_Window* _window = nullptr;
    std::vector<std::optional<int64_t>> _fingers;  // The system's id of the finger behind each pointer number.
    bool _inBackground = false;
};
