#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class DrawList;
class TextureCache;
class Window;
struct Pixels;
struct SDL_Renderer;
struct Sprite;

// Turns draw lists into pixels, one draw call for each batch. Textures are loaded when first drawn and released once
// they have long been out of use.
class Renderer {
public:
    // Draws into a window, which must outlive the renderer. Throws std::runtime_error when it cannot.
    explicit Renderer(Window& window);

    // Draws without a display, at the size of each list. It costs nothing until the first one is drawn.
    Renderer();

    ~Renderer();

    // Paints the list over the background. The picture reaches the window with Present.
    void Draw(const DrawList& list, Color background = Color::Black());
    void Present();

    // What was last drawn; call these before Present. A failure to save is logged.
    Pixels ReadPixels();
    bool SaveScreenshot(const std::filesystem::path& file);

    // Loads a sprite's texture now, behind a loading screen for instance, so that no later frame has to.
    void Preload(const Sprite& sprite, float pixelScale);
    // Loads it a step at a time, in quiet frames.
    void LoadAhead(const Sprite& sprite, float pixelScale);

    int DrawCalls() const { return _drawCalls; }
    int TextureCount() const;

private:
    void Attach(Window& window);
    void Detach();
    void FitHiddenWindow(Vec2 size);

    bool _offscreen = false;
    std::unique_ptr<Window> _hiddenWindow;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<TextureCache> _textures;
    std::vector<std::array<uint8_t, 4>> _colors;  // Of the batch being drawn; kept for its memory.
    int _drawCalls = 0;
    bool _hasDrawnPlain = false;  // With this renderer.
};
