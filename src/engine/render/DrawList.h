#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

class GlyphAtlas;
class TextBlock;
struct GlyphPage;
struct Sprite;
struct SpriteSheet;
struct TextLayout;

// From the left, from the bottom, and clockwise from the top.
NAMED_ENUM(FillMode, uint8_t, Horizontal, Vertical, Radial);

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Triangles that share a texture: a sprite sheet, a page of glyphs, or neither for plain colour.
struct DrawBatch {
    const SpriteSheet* sheet = nullptr;
    const GlyphPage* glyphs = nullptr;
    int density = 1;  // Which file of the sheet: the double one also serves sprites enlarged in a single-density frame.
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> covered;  // The bounds of each thing in the batch.
};

// One frame's picture, back to front, in window pixels with the origin at the top left. Each `toScreen` maps the
// caller's y-up space, in which `rect` is given, to those pixels.
//
// Clipping is done here and not by the renderer, and a thing joins an earlier batch of its texture whenever nothing
// drawn in between overlaps it, so a frame takes few draw calls. What a large opaque thing hides is cut away, because
// filling pixels is what a frame costs on a weak graphics chip. Keep one list from frame to frame: it holds the
// glyphs.
class DrawList {
public:
    DrawList();
    ~DrawList();

    // Starts a frame. `pixelScale` is the window pixels per reference pixel, for which art and text are made crisp. In
    // a quiet frame nothing goes on but what always does, so it may prepare for later ones.
    void Clear(Vec2 screenSize, float pixelScale, bool isQuiet = false);
    bool IsQuiet() const { return _isQuiet; }

    // Limits what is added from now on to a rectangle of window pixels.
    void SetClip(std::optional<Rect> clip);

    void AddRect(const Affine& toScreen, const Rect& rect, Color color);

    // A convex quad whose colour fades to `farAlpha` of itself from its first two corners to its last two.
    void AddShade(const Affine& toScreen, const std::array<Vec2, 4>& corners, Color color, float farAlpha);

    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color);

    // Stretches only what lies inside the sprite's border. `unitsPerPixel` is the size of one of the sprite's pixels in
    // the space of `rect`; the border shrinks where the rectangle is too small for it.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color,
                   float unitsPerPixel = 1);

    // Repeats the sprite from the top left corner.
    void AddTiled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color, float unitsPerPixel = 1);

    // Shows `amount` (0 to 1) of the sprite. A bar with a border keeps both its ends; any other sprite is cut.
    void AddFilled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color, FillMode mode,
                   float amount, float unitsPerPixel = 1);

    // Fits the text into `rect`, whose units are those of the text's size. `tint` multiplies letters and outline.
    void AddText(TextBlock& text, const Affine& toScreen, const Rect& rect, Color tint = {});

    // The finished picture. Glyphs are painted while the list is built, and their pages are complete once this returns.
    std::span<const DrawBatch> Batches() const;
    Vec2 ScreenSize() const { return _screen.max; }

    // Which files of the sprite sheets suit this frame: 1 or 2 texels per reference pixel. A batch can take the double
    // file where the single one would be enlarged.
    int Density() const { return DensityFor(_pixelScale); }
    static int DensityFor(float pixelScale) { return pixelScale > 1.1f ? 2 : 1; }

private:
    class SpritePainter;

    void AddGlyphs(const TextLayout& layout, const Affine& toScreen, float outline, Color color, Color tint);

    // The batch for a thing with these bounds on the screen. It is valid until the next call.
    DrawBatch* BatchFor(const SpriteSheet* sheet, const GlyphPage* glyphs, const Rect& bounds, int density = 1);

    // Announces a thing that fills `rect` with opaque texels in this colour, before it is added.
    void HideBehind(const Affine& toScreen, const Rect& rect, Color color);

    bool IsVisible(const Affine& toScreen, const Rect& rect, Color color) const;

    std::vector<DrawBatch> _batches;  // Those past the count are kept for their memory.
    size_t _batchCount = 0;
    Rect _screen;
    Rect _clip;
    float _pixelScale = 1;
    bool _isQuiet = false;
    std::unique_ptr<GlyphAtlas> _glyphs;
};
