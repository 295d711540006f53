#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// What the content checks need to know about the assets that rows and screens name.
struct AssetCatalog {
    // The assets in a folder of baked data, and the fonts of this machine.
    static AssetCatalog OfBakedData(const std::filesystem::path& dataFolder);

    std::function<bool(std::string_view fullName)> hasSprite;  // "Icon_Common/Icon_Coin"
    std::function<bool(std::string_view name)> hasSoundEffect;
    std::function<bool(std::string_view text)> hasGlyphs;
};
