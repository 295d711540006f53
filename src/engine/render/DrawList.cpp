#include "engine/render/DrawList.h"

#include <utility>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"

namespace {

// Filtering blends two texels, so it skips detail once a sprite is drawn at less than about half its texels.
constexpr float REDUCE_BELOW = 0.52f;
// Past this, a sprite drawn from the single-density file looks blurred, so it takes the double one. Beyond the second
// figure it is a strip of colour stretched into a fill, which the double file would only make heavier.
constexpr float ENLARGE_ABOVE = 1.2f;
constexpr float STRETCH_ABOVE = 4;
constexpr float MAX_TILES = 20000;

// The largest factor up to 1 by which a border can be drawn in a rectangle of this size.
float BorderFit(const Insets& border, Vec2 size, float unitsPerPixel) {
    const Vec2 needed = Vec2{border.left + border.right, border.top + border.bottom} * unitsPerPixel;
    return std::min(needed.x > size.x ? size.x / needed.x : 1, needed.y > size.y ? size.y / needed.y : 1);
}

// In square reference pixels. Hiding less than this saves less than it costs.
constexpr float SMALLEST_COVER = 40000;

// Adds to the batch's indices what is left of an upright quad of one colour around a hole. False, with nothing done,
// for any other quad, whose pieces might not meet exactly, and for one that the hole misses.
bool AppendAroundHole(DrawBatch& batch, int firstVertex, const Rect& hole) {
    const DrawVertex* const corners = &batch.vertices[firstVertex];
    const Vec2 a = corners[0].position;
    const Vec2 c = corners[2].position;
    const Rect quad{{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}};
    const Rect gap = quad.Intersection(hole);
    if (gap.IsEmpty()) return false;

    const Color color = corners[0].color;
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;
    for (int i = 0; i < 4; ++i) {
        const Vec2 edge = corners[(i + 1) % 4].position - corners[i].position;
        if (std::min(std::abs(edge.x), std::abs(edge.y)) > 0.01f || corners[i].color != color) return false;
        positions[i] = corners[i].position;
        uvs[i] = corners[i].uv;
    }

    const Vec2 xAxis = positions[1] - a;
    const Vec2 yAxis = positions[3] - a;
    const Affine toUv = Affine{uvs[1] - uvs[0], uvs[3] - uvs[0], uvs[0]} * Affine{xAxis, yAxis, a}.Inverse();
    // SDL refuses a whole batch for one coordinate that rounding has put outside the texture.
    const auto uvAt = [&](Vec2 position) {
        const Vec2 uv = toUv.Point(position);
        return Vec2{Clamp01(uv.x), Clamp01(uv.y)};
    };
    for (const Rect& rest : {Rect{quad.min, {quad.max.x, gap.min.y}}, Rect{{quad.min.x, gap.max.y}, quad.max},
                             Rect{{quad.min.x, gap.min.y}, {gap.min.x, gap.max.y}},
                             Rect{{gap.max.x, gap.min.y}, {quad.max.x, gap.max.y}}}) {
        if (rest.IsEmpty()) continue;
        positions = {rest.min, Vec2{rest.max.x, rest.min.y}, rest.max, Vec2{rest.min.x, rest.max.y}};
        std::ranges::transform(positions, uvs.begin(), uvAt);
        Polygon(positions, uvs).AppendTo(batch, color);
    }
    return true;
}

// Each shape of a batch is a fan of triangles over consecutive vertices.
void CutHole(DrawBatch& batch, const Rect& hole) {
    const std::vector<int> before = std::exchange(batch.indices, {});
    batch.indices.reserve(before.size());
    for (size_t start = 0, end = 0; start < before.size(); start = end) {
        const int first = before[start];
        while (end < before.size() && before[end] == first) end += 3;
        const std::span corners(&batch.vertices[first], (end - start) / 3 + 2);
        if (std::ranges::all_of(corners, [&](const DrawVertex& corner) { return hole.Contains(corner.position); }))
            continue;
        if (corners.size() == 4 && AppendAroundHole(batch, first, hole)) continue;
        batch.indices.insert(batch.indices.end(), before.begin() + start, before.begin() + end);
    }
}

}  // namespace

// Adds the pieces of one sprite. Pieces of the sprite are given in its own pixels, y up like the caller's space.
class DrawList::SpritePainter {
public:
    // `unitsPerPixel` is how large the sprite's detail will be, which decides the copy on the sheet to take it from.
    SpritePainter(DrawList& list, const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color,
                  Vec2 unitsPerPixel)
        : _sprite(sprite), _sheet(sprite.sheet), _toScreen(toScreen), _clip(list._clip), _color(color) {
        if (!sprite.sheet || rect.IsEmpty() || !list.IsVisible(toScreen, rect, color)) return;
        int density = list.Density();
        float pixelsPerTexel =
            std::max(toScreen.xAxis.Length() * unitsPerPixel.x, toScreen.yAxis.Length() * unitsPerPixel.y) / density;
        if (density == 1 && pixelsPerTexel > ENLARGE_ABOVE && pixelsPerTexel <= STRETCH_ABOVE) {
            density = 2;
            pixelsPerTexel /= 2;
            if (sprite.enlarged) _sheet = sprite.enlarged;
        }
        _batch = list.BatchFor(_sheet, nullptr, toScreen.Bounds(rect), density);
        if (!_sheet->hasReductions) return;
        for (; pixelsPerTexel < REDUCE_BELOW && _reduction < SpriteSheet::MAX_REDUCTION; pixelsPerTexel *= 2)
            ++_reduction;
    }

    explicit operator bool() const { return _batch != nullptr; }

    Polygon Piece(const Rect& rect, const Rect& source) const { return {rect, {UvOf(source.min), UvOf(source.max)}}; }

    void Add(Polygon piece) {
        piece.Transform(_toScreen);
        piece.Clip(_clip);
        piece.AppendTo(*_batch, _color);
    }

    void AddSlices(const Rect& rect, Vec2 unitsPerPixel, const Rect& shown) {
        const Insets& border = _sprite.border;
        const Rect whole{{}, _sprite.size};
        const Rect middle = whole.Inset(border);
        const Vec2 source[] = {whole.min, middle.min, middle.max, whole.max};
        const Vec2 target[] = {rect.min, rect.min + middle.min * unitsPerPixel,
                               rect.max - (whole.max - middle.max) * unitsPerPixel, rect.max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Rect cell{{target[x].x, target[y].y}, {target[x + 1].x, target[y + 1].y}};
                if (cell.IsEmpty()) continue;
                Polygon piece = Piece(cell, {{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}});
                piece.Clip(shown);
                Add(piece);
            }
        }
    }

    // A wedge is convex only up to half a turn, so each half is cut by itself.
    void AddWedge(const Rect& rect, float amount) {
        for (const float start : {0.f, 0.5f}) {
            if (amount <= start) break;
            const float angle = Radians(360 * std::min(amount, start + 0.5f));
            Polygon half = Piece(rect, {{}, _sprite.size});
            half.Cut(rect.Center(), {start == 0 ? 1.f : -1.f, 0});
            half.Cut(rect.Center(), {-std::cos(angle) * rect.Height(), std::sin(angle) * rect.Width()});
            Add(half);
        }
    }

private:
    Vec2 UvOf(Vec2 point) const {
        const Vec2 texel =
            _sheet->Reduced(_sprite.position - _sheet->origin + Vec2{point.x, _sprite.size.y - point.y}, _reduction);
        const Vec2 size = _sheet->TextureSize();
        return {texel.x / size.x, texel.y / size.y};
    }

    const Sprite& _sprite;
    const SpriteSheet* _sheet;
    const Affine& _toScreen;
    Rect _clip;
    Color _color;
    DrawBatch* _batch = nullptr;
    int _reduction = 0;
};

DrawList::DrawList() : _glyphs(std::make_unique<GlyphAtlas>()) {}
DrawList::~DrawList() = default;

void DrawList::Clear(Vec2 screenSize, float pixelScale, bool isQuiet) {
    _batchCount = 0;
    _isQuiet = isQuiet;
    _clip = _screen = {{}, screenSize};
    _pixelScale = pixelScale;
    _glyphs->Tidy();
}

std::span<const DrawBatch> DrawList::Batches() const {
    _glyphs->Finish();
    return {_batches.data(), _batchCount};
}

void DrawList::SetClip(std::optional<Rect> clip) {
    _clip = clip ? clip->Intersection(_screen) : _screen;
}

bool DrawList::IsVisible(const Affine& toScreen, const Rect& rect, Color color) const {
    const Rect bounds = toScreen.Bounds(rect);
    return color.a > 0 && std::isfinite(bounds.Width() + bounds.Height()) && bounds.Overlaps(_clip);
}

DrawBatch* DrawList::BatchFor(const SpriteSheet* sheet, const GlyphPage* glyphs, const Rect& bounds, int density) {
    const Rect seen = bounds.Intersection(_clip);
    const auto overlaps = [&](const Rect& other) {
        return other.min.x < seen.max.x && seen.min.x < other.max.x && other.min.y < seen.max.y &&
               seen.min.y < other.max.y;
    };

    // The earliest batch that will do leaves the most room for later things to move back as well.
    DrawBatch* found = nullptr;
    for (size_t i = _batchCount; i-- > 0;) {
        DrawBatch& batch = _batches[i];
        if (batch.sheet == sheet && batch.glyphs == glyphs && batch.density == density) found = &batch;
        if (std::any_of(batch.covered.rbegin(), batch.covered.rend(), overlaps)) break;
    }
    if (!found) {
        if (_batchCount == _batches.size()) _batches.emplace_back();
        found = &_batches[_batchCount++];
        found->sheet = sheet;
        found->glyphs = glyphs;
        found->density = density;
        found->vertices.clear();
        found->indices.clear();
        found->covered.clear();
    }
    found->covered.push_back(seen);
    return found;
}

void DrawList::HideBehind(const Affine& toScreen, const Rect& rect, Color color) {
    if (color.a < 1 || toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 || rect.IsEmpty()) return;

    // A pixel short of its edges, so that no rounding opens a gap.
    const Rect hole = toScreen.Bounds(rect).Inset({1, 1, 1, 1}).Intersection(_clip);
    if (hole.IsEmpty() || !(hole.Width() * hole.Height() >= SMALLEST_COVER * _pixelScale * _pixelScale)) return;
    for (DrawBatch& batch : std::span(_batches.data(), _batchCount)) {
        if (std::ranges::any_of(batch.covered, [&](const Rect& thing) { return thing.Overlaps(hole); }))
            CutHole(batch, hole);
    }
}

void DrawList::AddRect(const Affine& toScreen, const Rect& rect, Color color) {
    if (rect.IsEmpty() || !IsVisible(toScreen, rect, color)) return;
    HideBehind(toScreen, rect, color);
    Polygon quad(rect, {});
    quad.Transform(toScreen);
    quad.Clip(_clip);
    quad.AppendTo(*BatchFor(nullptr, nullptr, toScreen.Bounds(rect)), color);
}

void DrawList::AddShade(const Affine& toScreen, const std::array<Vec2, 4>& corners, Color color, float farAlpha) {
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) {
        bounds = {{std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)},
                  {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)}};
    }
    if (!IsVisible(toScreen, bounds, color)) return;

    // The fade goes through the clipping as a texture coordinate, which plain colour has no other use for.
    Polygon quad(corners, {Vec2{1, 0}, Vec2{1, 0}, Vec2{farAlpha, 0}, Vec2{farAlpha, 0}});
    quad.Transform(toScreen);
    quad.Clip(_clip);
    DrawBatch& batch = *BatchFor(nullptr, nullptr, toScreen.Bounds(bounds));
    const size_t first = batch.vertices.size();
    quad.AppendTo(batch, color);
    for (DrawVertex& vertex : std::span(batch.vertices).subspan(first)) vertex.color.a *= vertex.uv.x;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color) {
    const Vec2 unitsPerPixel{rect.Width() / sprite.size.x, rect.Height() / sprite.size.y};
    SpritePainter painter(*this, sprite, toScreen, rect, color, unitsPerPixel);
    if (!painter) return;
    if (sprite.isSolid && !sprite.HasBorder()) HideBehind(toScreen, rect, color);
    painter.Add(painter.Piece(rect, {{}, sprite.size}));
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color,
                         float unitsPerPixel) {
    if (!sprite.HasBorder()) return AddSprite(sprite, toScreen, rect, color);
    const Vec2 scale = Vec2::All(unitsPerPixel * BorderFit(sprite.border, rect.Size(), unitsPerPixel));
    SpritePainter painter(*this, sprite, toScreen, rect, color, scale);
    if (!painter) return;
    if (sprite.isSolid) {
        const Rect middle = Rect{{}, sprite.size}.Inset(sprite.border);
        HideBehind(toScreen, {rect.min + middle.min * scale, rect.max - (sprite.size - middle.max) * scale}, color);
    }
    painter.AddSlices(rect, scale, rect);
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color,
                        float unitsPerPixel) {
    const Vec2 tile = sprite.size * unitsPerPixel;
    const Vec2 count{std::ceil(rect.Width() / tile.x), std::ceil(rect.Height() / tile.y)};
    if (!(unitsPerPixel > 0 && count.x * count.y <= MAX_TILES)) return AddSprite(sprite, toScreen, rect, color);
    SpritePainter painter(*this, sprite, toScreen, rect, color, Vec2::All(unitsPerPixel));
    if (!painter) return;
    if (sprite.isSolid && !sprite.HasBorder()) HideBehind(toScreen, rect, color);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect whole{{rect.min.x + x * tile.x, rect.max.y - (y + 1) * tile.y},
                             {rect.min.x + (x + 1) * tile.x, rect.max.y - y * tile.y}};
            const Rect cell = whole.Intersection(rect);
            painter.Add(
                painter.Piece(cell, {(cell.min - whole.min) / unitsPerPixel, (cell.max - whole.min) / unitsPerPixel}));
        }
    }
}

void DrawList::AddFilled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color, FillMode mode,
                         float amount, float unitsPerPixel) {
    amount = Clamp01(amount);
    if (amount == 0) return;
    Vec2 scale{rect.Width() / sprite.size.x, rect.Height() / sprite.size.y};
    if (mode == FillMode::Radial) {
        SpritePainter painter(*this, sprite, toScreen, rect, color, scale);
        if (painter) painter.AddWedge(rect, amount);
        return;
    }

    const int axis = mode == FillMode::Horizontal ? 0 : 1;
    Rect filled = rect;
    filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    const Insets& border = sprite.border;
    if (sprite.HasBorder()) scale = Vec2::All(unitsPerPixel * BorderFit(border, rect.Size(), unitsPerPixel));
    SpritePainter painter(*this, sprite, toScreen, filled, color, scale);
    if (!painter) return;
    if (sprite.HasBorder()) {
        // A bar too short for its two ends is cut, so that it stays inside a rounded track.
        const float ends = axis == 0 ? border.left + border.right : border.top + border.bottom;
        Rect bar = filled;
        bar.max[axis] = std::max(bar.max[axis], bar.min[axis] + ends * scale[axis]);
        painter.AddSlices(bar, scale, filled);
    } else {
        Rect source{{}, sprite.size};
        source.max[axis] *= amount;
        painter.Add(painter.Piece(filled, source));
    }
}

void DrawList::AddText(TextBlock& text, const Affine& toScreen, const Rect& rect, Color tint) {
    // Text stays inside its box, so it need not even be shaped to know that it is out of sight.
    const TextStyle& style = text.Style();
    const Vec2 reach = Vec2::All(style.size / 2 + style.outline);
    if (text.Text().empty() || tint.a <= 0) return;
    if (!rect.IsEmpty() && !IsVisible(toScreen, {rect.min - reach, rect.max + reach}, tint)) return;

    const TextLayout& layout = text.Layout(rect.Size());
    const Affine layoutToScreen = toScreen * Affine{{1, 0}, {0, -1}, {rect.min.x, rect.max.y}};
    if (!IsVisible(layoutToScreen, layout.bounds, tint)) return;

    if (layout.outline > 0) {
        // The outline also lies under the letters, so it fades ahead of them or it would muddy their colour.
        const float alpha = style.color.a * tint.a;
        AddGlyphs(layout, layoutToScreen, layout.outline, style.outlineColor, tint.WithAlpha(alpha * alpha));
    }
    AddGlyphs(layout, layoutToScreen, 0, style.color.WithAlpha(1), tint.WithAlpha(style.color.a * tint.a));
}

void DrawList::AddGlyphs(const TextLayout& layout, const Affine& toScreen, float outline, Color color, Color tint) {
    // Glyphs are painted for the window's scale or, when far from that, a power of two of it: an animation reuses them.
    const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    const float octaves = std::clamp(std::ceil(std::log2(scale / _pixelScale) - 0.35f), -1.f, 2.f);
    const float paintScale = _pixelScale * std::exp2(octaves);
    constexpr float EXACT = 0.002f;
    const bool onPixels =
        Distance(toScreen.xAxis, {paintScale, 0}) < EXACT && Distance(toScreen.yAxis, {0, paintScale}) < EXACT;

    struct Placed {
        const GlyphAtlas::Image* image;
        Vec2 pen;
        Color color;
    };
    std::vector<Placed> placed;
    placed.reserve(layout.glyphs.size());
    const Vec2 surroundings = Vec2::All(4 * (layout.size + outline) * scale);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        Vec2 pen = toScreen.Point(glyph.position);
        if (!Rect::Around(pen, surroundings).Overlaps(_clip)) continue;
        GlyphAtlas::Key key{glyph.face, glyph.index, layout.size * paintScale, outline * paintScale};
        if (onPixels) {
            const float steps = std::round(pen.x * GlyphAtlas::PHASES);
            pen = {std::floor(steps / GlyphAtlas::PHASES), std::round(pen.y)};
            key.phase = static_cast<int>(steps - pen.x * GlyphAtlas::PHASES);
        }
        const GlyphAtlas::Image& image = _glyphs->Get(key);
        if (image.page) placed.push_back({&image, pen, outline > 0 ? color : glyph.color.value_or(color)});
    }
    const auto pageOf = [](const Placed& glyph) { return glyph.image->page->id; };
    if (!std::ranges::is_sorted(placed, {}, pageOf)) std::ranges::sort(placed, {}, pageOf);

    Affine glyphToScreen = onPixels ? Affine{} : Affine{toScreen.xAxis / paintScale, toScreen.yAxis / paintScale};
    DrawBatch* batch = nullptr;
    for (const auto& [image, pen, glyphColor] : placed) {
        if (!batch || batch->glyphs != image->page)
            batch = BatchFor(nullptr, image->page, toScreen.Bounds(layout.bounds));
        glyphToScreen.origin = pen;
        Polygon quad(image->place, image->uv);
        quad.Transform(glyphToScreen);
        quad.Clip(_clip);
        quad.AppendTo(*batch, glyphColor * tint);
    }
}
