#include "engine/render/Pixels.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/support/TemporaryFolder.h"

namespace {

// Rows of runs that cross the cuts' edges, of stretches of single pixels between runs, and of empty space; larger than
// the pieces in which a file is read, so that a cut from its lower rows skips most of it.
Pixels Picture() {
    Pixels picture(700, 600);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint32_t& pixel = picture.data[static_cast<size_t>(y) * picture.width + x];
            if (y % 3 == 0) pixel = x % 100 < 60 ? 0xFF000000u | static_cast<uint32_t>(x * 7919 + y) : 0xFF123456u;
            if (y % 3 == 1) pixel = x < 350 ? 0x80402010u : 0;
            if (y % 3 == 2 && x % 50 < 20) pixel = 0xFF00FF00u + static_cast<uint32_t>(x / 50);
        }
    }
    return picture;
}

}  // namespace

TEST(PixelsTest, ACutHoldsTheVeryPixelsOfTheWholePicture) {
    const TemporaryFolder folder;
    const Pixels picture = Picture();
    ASSERT_TRUE(picture.Save(folder / "picture.pixels"));
    EXPECT_TRUE(Pixels::Load(folder / "picture.pixels").value().data == picture.data);

    const Pixels::Area cuts[] = {{0, 0, 700, 300}, {0, 290, 700, 10}, {345, 250, 10, 50},
                                 {13, 101, 57, 3}, {699, 0, 1, 300},  {10, 20, 0, 5}};
    for (const Pixels::Area& cut : cuts) {
        std::vector<uint32_t> expected;
        for (int y = cut.y; y < cut.y + cut.height; ++y) {
            for (int x = cut.x; x < cut.x + cut.width; ++x) expected.push_back(picture.At(x, y));
        }
        std::vector<uint32_t> banded;
        EXPECT_TRUE(Pixels::LoadBands(folder / "picture.pixels", cut, 7, [&](Pixels& band, int firstRow) {
            EXPECT_EQ(firstRow * cut.width, static_cast<int>(banded.size()));
            banded.insert(banded.end(), band.data.begin(), band.data.end());
        }));
        EXPECT_TRUE(banded == expected) << cut.x << "," << cut.y << " " << cut.width << "x" << cut.height;
    }
}

TEST(PixelsTest, ADamagedFileIsRefused) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "picture.pixels";
    ASSERT_TRUE(Picture().Save(file));
    const auto size = std::filesystem::file_size(file);

    // One word more at the end; then the last row cut short, which a cut of the top rows does not need.
    std::ofstream(file, std::ios::binary | std::ios::app).write("\0\0\0\0", 4);
    EXPECT_FALSE(Pixels::Load(file));
    std::filesystem::resize_file(file, size - 4);
    EXPECT_FALSE(Pixels::Load(file));
    EXPECT_FALSE(Pixels::Load(file, {0, 599, 700, 1}));
    EXPECT_TRUE(Pixels::Load(file, {0, 0, 700, 599}));

    std::filesystem::resize_file(file, 40);
    EXPECT_FALSE(Pixels::Load(file));
    EXPECT_FALSE(Pixels::Load(file, {0, 0, 1, 1}));
}
