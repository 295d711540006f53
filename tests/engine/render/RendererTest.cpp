#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/TextBlock.h"

TEST(RendererTest, BlendsColourAndOutlinedTextWithoutADisplayAtAnySize) {
    Renderer renderer;
    DrawList list;
    TextBlock text;
    text.Set("I", {.size = 60, .color = Color::Rgb(0x00FF00), .outline = 6, .outlineColor = Color::Rgb(0xFF0000)});
    for (const int scale : {1, 2}) {
        list.Clear(Vec2::All(100 * scale), scale);
        const Affine toScreen = Affine::Of(Vec2(0, 100 * scale), 0, Vec2(scale, -scale));
        list.AddRect(toScreen, {{0, 90}, {10, 100}}, {1, 1, 1, 0.5f});
        list.AddText(text, toScreen, {{0, 0}, {100, 100}});
        renderer.Draw(list);

        const Pixels pixels = renderer.ReadPixels();
        ASSERT_EQ(pixels.width, 100 * scale);
        const auto at = [&](int x, int y) { return pixels.At(x * scale, y * scale) & 0xFFFFFF; };
        EXPECT_NEAR(at(5, 5) & 255, 128, 2);
        EXPECT_EQ(at(50, 50), 0x00FF00u);
        EXPECT_EQ(at(56, 50), 0xFF0000u);
        EXPECT_EQ(at(95, 95), 0u);
    }
}
