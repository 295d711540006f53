#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

struct GlyphPage;
struct SDL_Renderer;
struct SDL_Texture;
struct SpriteSheet;

// A renderer's textures: made when first asked for, and released when no frame has asked for a while.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    // Null, after one logged error, when the sheet cannot be loaded.
    SDL_Texture* Get(const SpriteSheet& sheet, int density);
    SDL_Texture* Get(const GlyphPage& page);

    // Asks for a sheet that may soon be wanted, to be loaded by StepAhead.
    void LoadAhead(const SpriteSheet& sheet, int density);
    // Takes the next step of loading such sheets: reading one, making its texture, or uploading bands of it until the
    // time is up. For frames in which nothing else goes on; a sheet that a frame has drawn meanwhile is not loaded
    // again. With no sheet to load, it prepares a blank texture for the next page of glyphs once the last one is
    // three quarters full.
    void StepAhead(std::chrono::steady_clock::duration budget);

    // The window's density scales the budget, so that a sharper window may keep as many sheets.
    void EndFrame(int windowDensity);
    int Count() const { return static_cast<int>(_sheets.size() + _glyphPages.size()); }

    // SDL's software renderer, the last resort, knows only straight alpha.
    bool IsPremultiplied() const { return _premultiplied; }

private:
    struct Release {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, Release> texture;
        int64_t lastUsed = 0;
        size_t bytes = 0;
        size_t uploadedGlyphs = 0;
    };

    Entry Create(int width, int height) const;
    void Upload(SDL_Texture* texture, Pixels& band, int firstRow) const;
    void ReleaseOverBudget(size_t budget);

    SDL_Renderer* _renderer;
    bool _premultiplied;
    int64_t _frame = 0;
    size_t _budget;  // For sheets, in bytes.
    struct SheetKey {
        std::string path;
        int density = 1;
        Rect part;  // Of a shared sheet, or all of it.

        bool operator<(const SheetKey& other) const {
            return std::tie(path, density, part.min.x, part.min.y, part.max.x, part.max.y) <
                   std::tie(other.path, other.density, other.part.min.x, other.part.min.y, other.part.max.x,
                            other.part.max.y);
        }
    };

    static SheetKey KeyOf(const SpriteSheet& sheet, int density);
    static size_t BytesOf(const SpriteSheet& sheet, int density);
    static Pixels::Area AreaOf(const SpriteSheet& sheet, int density);

    // A sheet being loaded ahead: its file being read, then its pixels, then its texture, filled from the top.
    struct Ahead {
        SheetKey key;
        size_t bytes = 0;
        std::future<std::optional<Pixels>> reading;  // Waited for when it goes.
        std::optional<Pixels> pixels;
        Entry entry;
        int uploadedRows = 0;
    };

    void MakeTexture(Ahead& ahead);
    // False when the time ran out first.
    bool UploadRows(Ahead& ahead, std::optional<std::chrono::steady_clock::time_point> end);

    // A texture for a page of glyphs, emptied from the top.
    struct BlankPage {
        Entry entry;
        int clearedRows = 0;
    };
    // Until the time is up, if there is a time.
    void ClearRows(BlankPage& page, std::optional<std::chrono::steady_clock::time_point> end) const;
    Entry TakeBlankPage();

    std::map<SheetKey, Entry> _sheets;
    std::deque<Ahead> _ahead;
    std::map<uint64_t, Entry> _glyphPages;
    // A page's texture is large, and making and emptying it takes a frame's worth of time: the next one is prepared in
    // quiet frames.
    BlankPage _nextGlyphPage;
    uint64_t _newestGlyphPage = 0;
    int _newestGlyphPageRows = 0;  // How far down its glyphs reach.
};
