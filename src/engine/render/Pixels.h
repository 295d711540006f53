#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// A picture in memory: rows from the top, each pixel 0xAARRGGBB with premultiplied alpha. Its file holds runs of equal
// pixels, which suits flat drawings and unpacks about as fast as memory can be filled.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> data;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width) * height) {}

    uint32_t At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

    // Empty when the file is missing or damaged.
    static std::optional<Pixels> Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;

    // Changes to straight alpha, for those that cannot take anything else.
    void Unpremultiply();
};
