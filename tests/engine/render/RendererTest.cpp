/*
 * Draws lists without a display and reads the pixels back. One test checks blending and outlined
 * text at two scales, the other that loading a sheet ahead changes when the work is done but not
 * what is shown. In both, a list is cleared to a size, filled, handed to Draw and only then read
 * with ReadPixels.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "tests/engine/support/TemporaryFolder.h"

TEST(RendererTest, BlendsColourAndOutlinedTextWithoutADisplayAtAnySize) {
    Renderer renderer;
    DrawList list;
    TextBlock text;
    text.Set("I", {.size = 60, .color = Color::Rgb(0x00FF00), .outline = 6, .outlineColor = Color::Rgb(0xFF0000)});
    for (const int scale : {1, 2}) {
        list.Clear(Vec2::All(100 * scale), scale);
        // Flips the y axis: the list's shapes count upwards and the pixels downwards, so the
        // rectangle from 90 to 100 lands in the top ten rows.
        const Affine toScreen = Affine::Of(Vec2(0, 100 * scale), 0, Vec2(scale, -scale));
        list.AddRect(toScreen, {{0, 90}, {10, 100}}, {1, 1, 1, 0.5f});
        list.AddText(text, toScreen, {{0, 0}, {100, 100}});
        renderer.Draw(list);

        const Pixels pixels = renderer.ReadPixels();
        ASSERT_EQ(pixels.width, 100 * scale);
        // Takes places at scale 1, so the same checks serve both sizes, and drops the alpha byte.
        const auto at = [&](int x, int y) { return pixels.At(x * scale, y * scale) & 0xFFFFFF; };
        // Half-transparent white over black gives 0.5 * 255, about 128.
        EXPECT_NEAR(at(5, 5) & 255, 128, 2);
        EXPECT_EQ(at(50, 50), 0x00FF00u);
        // Six units right of the middle is past the letter's stem but within its outline of 6.
        EXPECT_EQ(at(56, 50), 0xFF0000u);
        EXPECT_EQ(at(95, 95), 0u);
    }
}

// A sheet loaded ahead in quiet frames, finished by those frames or by the first frame that draws it, shows the same
// texels as one loaded when it is first drawn, and is loaded once.
TEST(RendererTest, ASheetLoadedAheadShowsWhatItWouldHaveShown) {
    const TemporaryFolder folder;
    Pixels picture(40, 150);  // More than two bands of rows.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.data[y * picture.width + x] = 0xFF000000u | (y * 0x010203u) | x;
    }
    const SpriteSheet sheet{(folder / "sheet").string(), {40, 150}};
    ASSERT_TRUE(picture.Save(sheet.FileAt(1)));
    const Sprite sprite{.size = {40, 150}, .sheet = &sheet};

    const auto draw = [&](Renderer& renderer, int quietFramesFirst) {
        DrawList list;
        renderer.LoadAhead(sprite, 1);
        for (int i = 0; i < quietFramesFirst; ++i) {
            // The third argument marks a quiet frame, in which the sheet can go on loading
            // although nothing is drawn.
            list.Clear({40, 150}, 1, true);
            renderer.Draw(list);
        }
        list.Clear({40, 150}, 1);
        list.AddSprite(sprite, Affine::Of(Vec2(0, 150), 0, Vec2(1, -1)), {{}, {40, 150}}, {});
        renderer.Draw(list);
        // A second texture would mean that the drawing frame loaded the sheet again.
        EXPECT_EQ(renderer.TextureCount(), 1);
        return renderer.ReadPixels().data;
    };
    Renderer onDemand;
    DrawList list;
    list.Clear({40, 150}, 1);
    list.AddSprite(sprite, Affine::Of(Vec2(0, 150), 0, Vec2(1, -1)), {{}, {40, 150}}, {});
    onDemand.Draw(list);
    const std::vector<uint32_t> expected = onDemand.ReadPixels().data;
    ASSERT_EQ(expected.size(), 40u * 150);
    // Ties the expected picture to the source at its last pixel; otherwise two equally empty
    // results would pass.
    EXPECT_EQ(expected[149 * 40 + 39] & 0xFFFFFF, picture.At(39, 149) & 0xFFFFFF);
    for (const int quietFrames : {0, 1, 20}) {
        // A new renderer for each count, so that no loaded sheet is carried over.
        Renderer ahead;
        EXPECT_EQ(draw(ahead, quietFrames), expected) << quietFrames << " quiet frames";
    }
}
