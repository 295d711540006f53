/*
 * Draws the batches of a list through an SDL renderer, which is tied to one window and one texture
 * cache; Attach makes the renderer and cache together and Detach drops them together. With a
 * window given this happens once, while the offscreen kind starts with nothing and attaches to a
 * hidden window in Draw, again whenever the size changes. Until that first Draw the other methods
 * find no renderer or cache and do nothing or return something empty. A frame fetches its
 * textures, draws, and then leaves spare time to the cache.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// Of a quiet frame, for uploading what was loaded ahead: a sheet takes a few frames, each well within its time.
constexpr int QUIET_BUDGET_MICROSECONDS = 1500;

// Adding a half rounds to the nearest byte instead of down: 0.5 becomes 128 and 0.25 becomes 64.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

// With `premultiply`, {1, 0.5, 0, 0.5} becomes {128, 64, 0, 128}: the colour is scaled by alpha,
// and alpha itself is not.
std::array<uint8_t, 4> ToBytes(const Color& color, bool premultiply) {
    const float factor = premultiply ? Clamp01(color.a) : 1;
    return {ToByte(color.r * factor), ToByte(color.g * factor), ToByte(color.b * factor), ToByte(color.a)};
}

}  // namespace

Renderer::Renderer(Window& window) {
    Attach(window);
}

Renderer::Renderer() : _offscreen(true) {}

Renderer::~Renderer() {
    // This runs before the members are destroyed, so the renderer is gone before the hidden window
    // that it draws into.
    Detach();
}

void Renderer::Attach(Window& window) {
    // SDL reads the hint while it creates a renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    _renderer = SDL_CreateRenderer(window.Native(), -1, _offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    _textures = std::make_unique<TextureCache>(_renderer);
    _hasDrawnPlain = false;
}

void Renderer::Detach() {
    // SDL destroys a renderer's textures along with it, so the cache has to go while the renderer
    // still exists.
    _textures.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
}

// A window without a display keeps the surface that it was made with, so another size takes another window.
void Renderer::FitHiddenWindow(Vec2 size) {
    // Whole pixels, and at least one each way: {0, 719.6} becomes {1, 720}. Without the rounding,
    // a fraction of a pixel would cost a new window.
    size = {std::max(1.f, std::round(size.x)), std::max(1.f, std::round(size.y))};
    if (_renderer && _hiddenWindow->Size() == size) return;
    // The old renderer must be destroyed before the assignment below destroys its window.
    Detach();
    _hiddenWindow = std::make_unique<Window>(WindowOptions{.size = size, .offscreen = true});
    Attach(*_hiddenWindow);
}

void Renderer::Draw(const DrawList& list, Color background) {
    if (_offscreen) FitHiddenWindow(list.ScreenSize());
    SDL_SetRenderDrawColor(_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(_renderer);

    // Changing a texture that is waiting to be drawn makes the driver finish its work first, so all uploads go ahead.
    std::vector<SDL_Texture*> textures;
    // One entry for each batch, in the same order, so that the loop below can pair them by index.
    // Null stands for plain colour or for a texture that could not be had.
    for (const DrawBatch& batch : list.Batches()) {
        textures.push_back(batch.sheet    ? _textures->Get(*batch.sheet, batch.density)
                           : batch.glyphs ? _textures->Get(*batch.glyphs)
                                          : nullptr);
    }

    _drawCalls = 0;
    for (size_t i = 0; i < textures.size(); ++i) {
        const DrawBatch& batch = list.Batches()[i];
        // SDL takes a null texture to mean plain colour, so a batch whose texture is missing is
        // left out rather than painted as solid shapes.
        if (batch.indices.empty() || (!textures[i] && (batch.sheet || batch.glyphs))) continue;
        _colors.clear();
        for (const DrawVertex& vertex : batch.vertices)
            _colors.push_back(ToBytes(vertex.color, _textures->IsPremultiplied()));
        const DrawVertex& first = batch.vertices.front();
        // Positions and texture coordinates are read straight from the vertices, a whole
        // DrawVertex apart; the colours come from their own array because SDL wants them as bytes.
        SDL_RenderGeometryRaw(_renderer, textures[i], &first.position.x, sizeof(DrawVertex),
                              reinterpret_cast<const SDL_Color*>(_colors.data()), sizeof(SDL_Color), &first.uv.x,
                              sizeof(DrawVertex), static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
        ++_drawCalls;
        _hasDrawnPlain = _hasDrawnPlain || !textures[i];
    }
    // A driver may prepare its way of drawing plain colour only when first asked to, which can cost several frames'
    // worth of time; a quiet frame asks it first, with a triangle that changes no pixel.
    if (list.IsQuiet() && !std::exchange(_hasDrawnPlain, true)) {
        // The colours are fully transparent. This draw is not counted in `_drawCalls`.
        const SDL_Vertex clear[] = {{{0, 0}, {0, 0, 0, 0}, {}}, {{1, 0}, {0, 0, 0, 0}, {}}, {{0, 1}, {0, 0, 0, 0}, {}}};
        SDL_RenderGeometry(_renderer, nullptr, clear, 3, nullptr, 0);
    }
    if (list.IsQuiet()) _textures->StepAhead(std::chrono::microseconds(QUIET_BUDGET_MICROSECONDS));
    _textures->EndFrame(list.Density());
}

void Renderer::Present() {
    if (_renderer) SDL_RenderPresent(_renderer);
}

Pixels Renderer::ReadPixels() {
    int width = 0;
    int height = 0;
    if (!_renderer || SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return {};
    Pixels pixels(width, height);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), width * 4) != 0)
        return {};
    return pixels;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    Pixels pixels = ReadPixels();
    // The surface borrows the memory of `pixels`, which must outlive it. RGB888 has the same
    // 32-bit layout as the ARGB8888 that was read but ignores the top byte, so the picture is
    // saved without transparency.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_RGB888);
    const bool saved = surface && !pixels.data.empty() && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Error("The screenshot {} could not be saved: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

void Renderer::Preload(const Sprite& sprite, float pixelScale) {
    if (_textures && sprite.sheet) _textures->Get(*sprite.sheet, DrawList::DensityFor(pixelScale));
}

void Renderer::LoadAhead(const Sprite& sprite, float pixelScale) {
    if (_textures && sprite.sheet) _textures->LoadAhead(*sprite.sheet, DrawList::DensityFor(pixelScale));
}

int Renderer::TextureCount() const {
    return _textures ? _textures->Count() : 0;
}
