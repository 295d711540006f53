/*
 * Answers whether a sprite, sound effect or glyph exists, from a folder of baked data and the
 * fonts.
 */
#include "bake/check/AssetCatalog.h"

#include <fmt/format.h>

#include <memory>

#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"

AssetCatalog AssetCatalog::OfBakedData(const std::filesystem::path& dataFolder) {
    // Shared, so that the library lives as long as any copy of the function that captures it.
    const auto sprites = std::make_shared<SpriteLibrary>(dataFolder);
    return {
        .hasSprite = [sprites](std::string_view fullName) { return sprites->Find(fullName) != nullptr; },
        .hasSoundEffect =
            [dataFolder](std::string_view name) { return exists(dataFolder / fmt::format("audio/SFX/{}.ogg", name)); },
        .hasGlyphs = Fonts::Covers,
    };
}
