#pragma once

#include <string>

#include "engine/core/Math.h"

// One baked texture, stored once at the reference size and once at twice that. Small sprites share a sheet, and a
// shared sheet is half as wide again as `size`: the column at its right holds the whole picture at half size and, under
// that, at quarter size. Sprites drawn small therefore stay smooth without leaving their neighbours' batch.
struct SpriteSheet {
    std::string path;  // Without the ending that names the density.
    Vec2 size;         // Of the full-size picture, in reference pixels.
    bool hasReductions = false;
    // Where the texture starts in the files, in reference pixels. A part of a shared sheet starts inside it, is `size`
    // large and has no reductions.
    Vec2 origin;

    static constexpr int MAX_REDUCTION = 2;
    // Around each sprite of a shared sheet its edge is repeated this far: one texel in the quarter-size copy.
    static constexpr int PADDING = 1 << MAX_REDUCTION;

    std::string FileAt(int density) const { return path + (density == 2 ? "@2x.pixels" : ".pixels"); }
    Vec2 TextureSize() const { return {hasReductions ? size.x * 1.5f : size.x, size.y}; }

    // Where a point of the full-size picture lies in the copy that has been halved `reduction` times.
    Vec2 Reduced(Vec2 point, int reduction) const {
        if (reduction == 0) return point;
        return reduction == 1 ? Vec2{size.x, 0} + point / 2 : Vec2{size.x, size.y / 2} + point / 4;
    }
};

// A picture that can be drawn. Sprites belong to the SpriteLibrary and may be held by pointer for as long as it lives.
struct Sprite {
    std::string name;        // "Folder/Name"
    Vec2 size;               // In reference pixels.
    Vec2 pivot{0.5f, 0.5f};  // From 0 to 1, y up.
    Insets border;           // The edges that a nine-slice does not stretch.
    const SpriteSheet* sheet = nullptr;
    Vec2 position;         // Of its top left corner on the sheet, y down.
    bool isSolid = false;  // Nothing shows through inside its border.
    // Its texels and their padding alone, from the double file of a shared sheet: a single-density frame that enlarges
    // the sprite takes them from here rather than load the whole double sheet. Null where the sheet is its own.
    const SpriteSheet* enlarged = nullptr;

    bool HasBorder() const { return border != Insets{}; }

    // The name without its folder.
    std::string_view ShortName() const { return std::string_view(name).substr(name.rfind('/') + 1); }
};
