/*
 * Checks how marked text is parsed, shaped, fitted into boxes and measured, over several scripts.
 * A block gets its text and style through Set, and then Layout, FittedSize, Measure and Caret
 * answer for a given box. Those answers must follow both the block's text and the language set in
 * Fonts, which is shared by the whole process.
 */
#include "engine/render/TextBlock.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/MarkedText.h"
#include "engine/render/TextLayout.h"

namespace {

// Chosen for their different line breaking: one long word, scripts written without spaces, stacked
// marks and a line break in the text.
const char* const SENTENCES[] = {
    "Serve every dish before the customers lose patience",
    "Geschwindigkeitsüberschreitung",
    "주문한 요리를 손님에게 서빙하세요",
    "料理をお客さんに出しましょう。",
    "把菜端给顾客吧，這是繁體字",
    "เสิร์ฟอาหารให้ลูกค้าที่กำลังรออยู่",
    "Phục vụ món ăn\ncho khách hàng",
    "Подайте блюдо гостю",
};

TextBlock Block(std::string_view text, const TextStyle& style = {}) {
    TextBlock block;
    block.Set(text, style);
    return block;
}

}  // namespace

TEST(MarkedTextTest, OnlyWellFormedColorTagsAreTakenOut) {
    // A valid tag is taken out even if it is left open, while stray or unknown ones stay as text.
    // Broken UTF-8 and a zero byte become U+FFFD; the last case gives its length because the zero
    // would end the literal early.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<color=#FF0000>b</color>c", "abc"},
        {"<color=yellow>never closed", "never closed"},
        {"stray</color>", "stray</color>"},
        {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
        {"1 < 2 <<color=red>&amp; <span size='9'><color=", "1 < 2 <&amp; <span size='9'><color="},
        {"cut \xE3", "cut \uFFFD"},
        {std::string_view("a\0b", 3), "a\uFFFDb"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(MarkedText::Parse(source).text, plain);
    EXPECT_EQ(Block("<color=red>a</color>", {.markup = false}).PlainText(), "<color=red>a</color>");
}

TEST(TextBlockTest, NestedColorsReachTheirGlyphs) {
    TextBlock block = Block("가<color=#FF0000>é<color=#0000FF>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph : block.Layout({}).glyphs) colors.push_back(glyph.color);
    const Color red = Color::Rgb(0xFF0000);
    // Closing the inner tag returns to red, not to the default, so tags nest. Glyphs outside the
    // tags carry no colour of their own.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{std::nullopt, red, Color::Rgb(0xFF), red, std::nullopt}));
}

TEST(TextBlockTest, EveryScriptFitsAnyBox) {
    for (const char* sentence : SENTENCES) {
        EXPECT_TRUE(Fonts::Covers(sentence)) << sentence;
        for (const Vec2 box : {Vec2{400, 40}, Vec2{120, 200}, Vec2{60, 30}}) {
            for (const bool wrap : {true, false}) {
                TextBlock block = Block(sentence, {.minSize = 20, .outline = 3, .wrap = wrap});
                const TextLayout& layout = block.Layout(box);
                // Lines may stick out above and below by 11% of the fitted size, but sideways only
                // by a rounding error.
                const Vec2 leading{0.1f, layout.size * 0.11f};
                ASSERT_FALSE(layout.glyphs.empty());
                for (const Rect& line : layout.lines) {
                    const Rect room{-leading, box + leading};
                    EXPECT_TRUE(room.Contains(line.min) && room.Contains(line.max)) << sentence << " in " << box.x;
                }
            }
        }
    }
    // A private-use character, to show that Covers can also say no.
    EXPECT_FALSE(Fonts::Covers("\U0010FFF0"));
}

TEST(TextBlockTest, AMeasuredBoxNeedsNoShrinkingAndNoFurtherLine) {
    for (const char* sentence : SENTENCES) {
        for (const float limit : {0.f, 500.f}) {
            TextBlock block = Block(sentence, {.outline = 3});
            const Vec2 box = block.Measure(limit);
            // No size is given, so 28 is the unshrunk default; a box measured slightly too narrow
            // would bring it down.
            EXPECT_EQ(block.FittedSize(box), 28) << sentence;
        }
    }
}

TEST(TextBlockTest, AWordShrinksAndIsBrokenOnlyBelowTheMinimumSize) {
    for (const char* word : {"Geschwindigkeit", "서빙하시겠습니까"}) {
        TextBlock whole = Block(word);
        // Without a minimum size the word shrinks below 22 to stay on one line. With the minimum
        // of 22 below, it stops there and is broken in two.
        EXPECT_EQ(whole.Layout({130, 300}).lines.size(), 1u) << word;
        EXPECT_LT(whole.FittedSize({130, 300}), 22);

        TextBlock broken = Block(word, {.minSize = 22});
        EXPECT_EQ(broken.Layout({130, 300}).lines.size(), 2u) << word;
        EXPECT_EQ(broken.FittedSize({130, 300}), 22);
    }
}

TEST(TextBlockTest, AnotherLanguageOrTextShapesAgain) {
    TextBlock block = Block("直");
    std::set<FontFace*> faces;
    for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) {
        Fonts::SetLanguage(language);
        // The text is the same each time, so only a fresh shaping after the language change can
        // give a different face.
        faces.insert(block.Layout({}).glyphs.at(0).face);
    }
    // The language would otherwise stay set for the tests that follow.
    Fonts::SetLanguage("en");
    EXPECT_EQ(faces.size(), 3u);

    const float one = block.Measure().x;
    block.Set("直直", {});
    EXPECT_NEAR(block.Measure().x, 2 * one, 0.1);
}

TEST(TextBlockTest, TheCaretFollowsTheTextAndItsTrailingSpace) {
    const Rect rect{{100, 0}, {500, 60}};
    const TextStyle style{.align = TextAlign::Left, .wrap = false};
    // Even without text the caret has a place: the left edge, halfway down the 60 units.
    EXPECT_EQ(Block("", style).Caret(rect, 0).Center(), (Vec2{100, 30}));
    TextBlock block = Block("ab ", style);
    EXPECT_NEAR(block.Caret(rect, 2).min.x, 100 + Block("ab").Measure().x, 0.5);
    // An index past the end is held at the end, which lies beyond the trailing space.
    EXPECT_GT(block.Caret(rect, 99).min.x, block.Caret(rect, 2).min.x + 3);
}
