#pragma once

#include <vector>

#include "engine/render/Sprite.h"

// A sheet and the places of the sprites on it. The sheet's path is relative to the data folder.
struct SheetPlan {
    static constexpr int PADDING = SpriteSheet::PADDING;

    // The room that a sprite takes on a shared sheet. It is a whole number of texels in every reduced copy too.
    static Vec2 CellOf(const Sprite& sprite);

    // A big sprite gets a sheet to itself. The others share with those of their top folder, and a folder is split only
    // when it overflows a whole sheet, because what lies together tends to be drawn together.
    static std::vector<SheetPlan> Pack(const std::vector<Sprite>& sprites);

    SpriteSheet sheet;
    std::vector<Sprite> sprites;
};
