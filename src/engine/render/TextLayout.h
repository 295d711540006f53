#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// A typeface as the shaping library knows it. Faces last as long as the process.
struct FontFace;

// A text fitted into a box, in reference pixels from the box's top left corner with y running down.
struct TextLayout {
    struct Glyph {
        FontFace* face = nullptr;
        uint32_t index = 0;
        Vec2 position;  // On the baseline.
        std::optional<Color> color;
    };

    Vec2 box;
    float size = 0;     // After shrinking.
    float outline = 0;  // Likewise.
    std::vector<Glyph> glyphs;
    std::vector<Rect> lines;
    Rect bounds;  // Nothing is painted outside.
};
