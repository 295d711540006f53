/*
 * Checks the geometry and batches that a DrawList builds, without drawing them. A test clears the
 * list, adds shapes and then reads Batches(), mostly through the painted area, which shows gaps,
 * overlaps and wrong clipping as a wrong sum. Others look at texture coordinates, at the choice
 * between single and double sheet files, and at the glyph pages that text refers to. The sprites
 * point to sheets that the fixture or the test owns, so those have to outlive the list's use of
 * them.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { Clear(); }

    void Clear() { _list.Clear({400, 400}, 1); }

    float PaintedArea() const {
        float area = 0;
        for (const DrawBatch& batch : _list.Batches()) {
            for (size_t i = 0; i < batch.indices.size(); i += 3) {
                const auto corner = [&](int n) { return batch.vertices[batch.indices[i + n]].position; };
                // Half the determinant of two edges is the triangle's area. The absolute value
                // lets mirrored triangles count too, and overlapping ones are counted twice.
                area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
            }
        }
        return area;
    }

    const SpriteSheet _sheet{"sheet", {40, 40}};
    const Sprite _plain{.size = {40, 40}, .sheet = &_sheet};
    // The borders take 30 of the 40 units, leaving a middle of 10.
    const Sprite _framed{.size = {40, 40}, .border = {15, 15, 15, 15}, .sheet = &_sheet};
    const Rect _square{{0, 0}, {100, 100}};
    DrawList _list;
};

TEST_F(DrawListTest, ClippingCutsTheTextureWithTheShape) {
    _list.SetClip(Rect{{25, 0}, {50, 400}});
    _list.AddSprite(_plain, {}, _square, {});
    EXPECT_FLOAT_EQ(PaintedArea(), 2500);
    // The texture is cut, not squeezed: the left edge at x = 25 reads u = 0.25, as it would
    // without a clip.
    for (const DrawVertex& vertex : _list.Batches()[0].vertices) EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 100);

    Clear();
    _list.SetClip(Rect{{200, 200}, {400, 400}});
    // The clip's corner sits on the centre of the turned square. A right angle there holds a
    // quarter of the square at whatever turn, so 10000 / 4 = 2500.
    _list.AddSprite(_plain, Affine::Of({200, 200}, 30, {1, -1}), Rect::Around({}, {100, 100}), {});
    EXPECT_NEAR(PaintedArea(), 2500, 0.1);
}

TEST_F(DrawListTest, WhatCannotBeSeenAddsNothing) {
    TextBlock text;
    text.Set("Hidden", {});
    // The view ends at 400, so a sprite that starts there only touches its edge.
    _list.AddSprite(_plain, {.origin = {400, 0}}, _square, {});
    _list.AddSprite(_plain, {.origin = {NAN, 0}}, _square, {});
    _list.AddSprite(_plain, {}, _square, Color::Clear());
    _list.AddFilled(_plain, {}, _square, {}, FillMode::Radial, NAN);
    _list.AddText(text, Affine::Of({50, 50}, 0, {0, 0}), _square);
    _list.SetClip(Rect{{300, 300}, {400, 400}});
    _list.AddText(text, {}, _square);
    EXPECT_TRUE(_list.Batches().empty());
}

TEST_F(DrawListTest, PiecesCoverTheirShareOfTheRectangleExactlyOnce) {
    // The second rectangle is 10 high, less than the two borders of 15 together, so the slices
    // have to shrink to fit without overlapping.
    for (const Rect& rect : {_square, Rect{{0, 0}, {90, 10}}}) {
        const float area = rect.Width() * rect.Height();
        Clear();
        _list.AddSliced(_framed, {}, rect, {});
        _list.AddTiled(_plain, {}, rect, {});
        EXPECT_NEAR(PaintedArea(), 2 * area, 0.1);
        for (const FillMode mode : EnumValues<FillMode>()) {
            for (const float amount : {0.125f, 0.5f, 0.875f, 1.f}) {
                Clear();
                _list.AddFilled(_plain, {}, rect, {}, mode, amount);
                _list.AddFilled(_framed, {}, rect, {}, mode, amount);
                // Both sprites cover the same share: for the square and an amount of 0.125 that is
                // 2 * 10000 * 0.125 = 2500.
                EXPECT_NEAR(PaintedArea(), 2 * area * amount, 0.1) << EnumName(mode) << ' ' << amount;
            }
        }
    }
}

TEST_F(DrawListTest, BatchesAreJoinedOnlyWhereThatKeepsThePicture) {
    for (const float x : {0.f, 100.f, 200.f}) {
        _list.AddRect({.origin = {x, 0}}, _square, {});
        _list.AddSprite(_plain, {.origin = {x, 0}}, _square, {});
    }
    // A later rectangle overlaps none of the earlier sprites, as they only touch at the edges, so
    // it can join the first batch and be drawn before them. Six shapes thus need two batches.
    EXPECT_EQ(_list.Batches().size(), 2u);
    // This one lies over sprites already added. Joining the first batch would put it beneath them,
    // so it needs a third.
    _list.AddRect({.origin = {50, 50}}, _square, {});
    ASSERT_EQ(_list.Batches().size(), 3u);
    EXPECT_EQ(_list.Batches()[2].sheet, nullptr);
}

// The single file blurs what is drawn much larger than its texels, and the double one has them. A strip stretched
// into a fill gains nothing from it.
TEST_F(DrawListTest, ASpriteEnlargedPastItsTexelsIsDrawnFromTheDoubleFile) {
    struct Case {
        float pixelScale, side;
        int density;
    };
    // At scale 1 the 40 texels may stretch to 46 pixels before the double file is used; 100 pixels
    // need it, and 400, ten times the size, count as a fill. At scale 2 the double file is used
    // throughout.
    for (const auto [pixelScale, side, density] :
         {Case{1, 40, 1}, {1, 46, 1}, {1, 100, 2}, {1, 400, 1}, {2, 20, 2}, {2, 200, 2}}) {
        _list.Clear({400, 400}, pixelScale);
        _list.AddSprite(_plain, {}, {{}, {side, side}}, {});
        ASSERT_EQ(_list.Batches().size(), 1u);
        EXPECT_EQ(_list.Batches()[0].density, density) << pixelScale << "x, " << side;
    }
}

// On a shared sheet, it takes them from a part of the double file that holds the sprite alone, at the same texels.
TEST_F(DrawListTest, AnEnlargedSpriteOfASharedSheetReadsTheSameTexelsFromItsPart) {
    const SpriteSheet shared{"shared", {200, 100}, true};
    // The part spans 36 to 84 across and 16 to 64 down on the shared sheet, which is the sprite
    // with a margin of 4 on each side.
    const SpriteSheet part{"shared", {48, 48}, false, {36, 16}};
    const Sprite sprite{.size = {40, 40}, .sheet = &shared, .position = {40, 20}, .enlarged = &part};
    // Turns texture coordinates into places on the shared sheet by adding the sheet's origin, so
    // that both ways of drawing can be compared.
    const auto texels = [&](float pixelScale) {
        _list.Clear({400, 400}, pixelScale);
        _list.AddSprite(sprite, {}, {{}, {100, 100}}, {});
        const DrawBatch& batch = _list.Batches()[0];
        const SpriteSheet& sheet = *batch.sheet;
        std::vector<Vec2> found;
        for (const DrawVertex& vertex : batch.vertices)
            found.push_back(sheet.origin +
                            Vec2{vertex.uv.x * sheet.TextureSize().x, vertex.uv.y * sheet.TextureSize().y});
        return std::pair(&sheet, found);
    };
    const auto [enlarged, fromPart] = texels(1);
    EXPECT_EQ(enlarged, &part);
    // At scale 2 the shared sheet is used itself, which gives the places to compare with.
    const auto [sharp, fromSheet] = texels(2);
    EXPECT_EQ(sharp, &shared);
    ASSERT_EQ(fromPart.size(), fromSheet.size());
    for (size_t i = 0; i < fromPart.size(); ++i) EXPECT_LT(Distance(fromPart[i], fromSheet[i]), 1e-4f);
}

TEST_F(DrawListTest, AScaleAnimationReusesItsGlyphs) {
    TextBlock text;
    text.Set("O", {});
    for (float scale = 0.7f; scale < 1.2f; scale += 0.013f) {
        Clear();
        _list.AddText(text, Affine::Of({100, 200}, 0, {scale, -scale}), _square);
    }
    // The loop goes through 39 scales, so neighbouring ones must share a glyph instead of adding
    // one apiece.
    EXPECT_LE(_list.Batches()[0].glyphs->areas.size(), 2u);
}

// Glyphs are painted on other threads while the list is built: once it is read, each has ink in its own area, and
// nothing lies outside the areas.
TEST_F(DrawListTest, ReadingTheListFindsEveryGlyphPaintedInItsArea) {
    std::vector<TextBlock> texts(6);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Sizes run from 20 to 55 with every other text outlined, and the starts are shifted by
        // fractions of a pixel, to get many different glyphs.
        texts[i].Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789",
                     {.size = 20.f + 7 * i, .outline = i % 2 ? 3.f : 0});
        _list.AddText(texts[i], Affine::Of({0.37f * i, 400}, 0, {1, -1}), {{0, 60.f * i}, {400, 60.f * i + 60}});
    }
    // A set, because several batches may read the same page.
    std::set<const GlyphPage*> pages;
    for (const DrawBatch& batch : _list.Batches()) {
        if (batch.glyphs) pages.insert(batch.glyphs);
    }
    ASSERT_FALSE(pages.empty());
    for (const GlyphPage* page : pages) {
        ASSERT_GT(page->areas.size(), 100u);
        // A copy in which the areas are blanked out; whatever is left at the end was painted
        // outside them.
        std::vector<uint8_t> outside = page->coverage;
        for (const GlyphPage::Area& area : page->areas) {
            bool hasInk = false;
            for (int y = area.y; y < area.y + area.height; ++y) {
                for (int x = area.x; x < area.x + area.width; ++x) {
                    hasInk = hasInk || page->coverage[y * GlyphPage::SIDE + x] > 0;
                    outside[y * GlyphPage::SIDE + x] = 0;
                }
            }
            EXPECT_TRUE(hasInk) << area.x << "," << area.y;
        }
        EXPECT_TRUE(std::ranges::all_of(outside, [](uint8_t texel) { return texel == 0; }));
    }
}

TEST_F(DrawListTest, OnlyWhatIsOpaqueCutsAwayWhatLiesBehindIt) {
    Sprite solid = _framed;
    solid.isSolid = true;
    const auto backdropLeftUnder = [&](const Sprite& cover, float alpha) {
        Clear();
        _list.AddSprite(_plain, {}, {{0, 0}, {400, 400}}, {});
        _list.AddSliced(cover, {}, {{50, 50}, {350, 350}}, Color{}.WithAlpha(alpha));
        // The cover's own 300 by 300 is taken off, which leaves what is still painted of the
        // backdrop.
        return PaintedArea() - 300 * 300;
    };
    EXPECT_NEAR(backdropLeftUnder(_framed, 1), 400 * 400, 1);
    EXPECT_NEAR(backdropLeftUnder(solid, 0.9f), 400 * 400, 1);
    // Only the middle inside the borders of 15 cuts: 300 - 30 = 270, less one unit on each side,
    // gives 268. The frame may be see-through, so the backdrop stays under it.
    EXPECT_NEAR(backdropLeftUnder(solid, 1), 400 * 400 - 268 * 268, 1);

    // The four pieces of the backdrop still come first, and show their own part of it.
    const DrawBatch& batch = _list.Batches().front();
    // Two triangles make a piece, hence six indices for each of the four. A cut must not move the
    // picture: x = 200 still reads u = 0.5.
    for (const int index : std::span(batch.indices).first(4 * 6)) {
        const DrawVertex& vertex = batch.vertices[index];
        EXPECT_NEAR(Distance(vertex.uv, {vertex.position.x / 400, 1 - vertex.position.y / 400}), 0, 1e-4);
    }
}
