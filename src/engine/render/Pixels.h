#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// A picture in memory: rows from the top, each pixel 0xAARRGGBB with premultiplied alpha. Its file holds runs of equal
// pixels, which suits flat drawings and unpacks about as fast as memory can be filled, and says where each row starts,
// so that a cut from a large picture reads only its own rows.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> data;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width) * height) {}

    uint32_t At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

    // A rectangle of a picture, in its pixels from the top left.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Empty when the file is missing or damaged.
    static std::optional<Pixels> Load(const std::filesystem::path& file);
    // Only what lies in `area`, which is cheap to cut from a large picture: also empty when it reaches beyond.
    static std::optional<Pixels> Load(const std::filesystem::path& file, const Area& area);
    // The same, taking its arguments by value, for another thread.
    static std::optional<Pixels> LoadArea(std::filesystem::path file, Area area) { return Load(file, area); }
    // The same, `rows` at a time from the top, so that no copy of a whole large picture is ever made: `take` gets each
    // band in turn with the row of the area at which it starts, and may keep it. An area of negative width is the
    // whole picture. False, after some bands perhaps, when the file is missing or damaged.
    static bool LoadBands(const std::filesystem::path& file, const Area& area, int rows,
                          const std::function<void(Pixels& band, int firstRow)>& take);
    bool Save(const std::filesystem::path& file) const;

    // Changes to straight alpha, for those that cannot take anything else.
    void Unpremultiply();
};
