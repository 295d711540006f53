#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct FontFace;
typedef struct cairo_path cairo_path_t;

// One texture's worth of glyphs. Glyphs are only ever added, so a renderer uploads those that it has not seen. The
// coverage of a glyph is there once its atlas has finished painting.
struct GlyphPage {
    static constexpr int SIDE = 1024;

    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    uint64_t id = 0;                // Never used twice in a process.
    std::vector<uint8_t> coverage;  // SIDE rows of SIDE.
    std::vector<Area> areas;
};

// The glyphs of all texts, each painted once per size in white so that any colour can share it. A counter that changes
// every frame therefore paints nothing new.
class GlyphAtlas {
public:
    // Glyphs are painted at this many positions across a pixel, which keeps letter spacing even without blurring them.
    static constexpr int PHASES = 3;

    struct Key {
        FontFace* face = nullptr;
        uint32_t index = 0;
        float size = 0;     // In pixels.
        float outline = 0;  // How far the shape is thickened, in pixels.
        int phase = 0;

        bool operator==(const Key&) const = default;
    };

    struct Image {
        const GlyphPage* page = nullptr;  // Null for a glyph that shows nothing.
        Rect uv;
        Rect place;  // In pixels from the pen's position, y down.
    };

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // The image is known at once, but its glyph is painted on another thread: see `Finish`.
    const Image& Get(const Key& key);

    // Waits until every glyph asked for so far is painted, helping to paint those not yet begun. Call before the
    // coverage is read.
    void Finish();

    // Call between frames: starts afresh once old sizes and languages have filled too many pages.
    void Tidy();

private:
    class Painters;

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    // A glyph's contours at the shaping size, shared by all its sizes, outlines and phases.
    struct Contours {
        std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path{nullptr, nullptr};
        Rect bounds;
    };
    struct ContoursHash {
        size_t operator()(const std::pair<FontFace*, uint32_t>& glyph) const;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Image Paint(const Key& key);
    const Contours& ContoursOf(FontFace* face, uint32_t index);
    GlyphPage::Area Reserve(int width, int height);
    void AddPage();

    std::unordered_map<Key, Image, KeyHash> _images;
    std::vector<std::unique_ptr<GlyphPage>> _pages;
    std::unordered_map<std::pair<FontFace*, uint32_t>, Contours, ContoursHash> _contours;
    std::vector<Shelf> _shelves;  // Of the last page.
    size_t _pagesAllowed = 1;
    bool _justEmptied = false;
    // Last, so that painting stops before the pages and contours that it uses go.
    std::unique_ptr<Painters> _painters;
};
