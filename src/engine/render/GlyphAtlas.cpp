#include "engine/render/GlyphAtlas.h"

#include <cairo.h>

#include <bit>

#include "engine/render/TextShaper.h"

namespace {

constexpr int SHELF_STEP = 8;
constexpr int MARGIN = 1;  // Empty texels around a glyph, so that filtering never reaches its neighbour.
constexpr size_t SPARE_PAGES = 2;

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    ReleaseCanvas();
}

size_t GlyphAtlas::ContoursHash::operator()(const std::pair<FontFace*, uint32_t>& glyph) const {
    return reinterpret_cast<size_t>(glyph.first) * 1000003 + glyph.second;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = reinterpret_cast<size_t>(key.face);
    for (const uint32_t part :
         {key.index * PHASES + key.phase, std::bit_cast<uint32_t>(key.size), std::bit_cast<uint32_t>(key.outline)}) {
        hash = hash * 1000003 + part;
    }
    return hash;
}

const GlyphAtlas::Image& GlyphAtlas::Get(const Key& key) {
    const auto [entry, isNew] = _images.try_emplace(key);
    if (isNew) entry->second = Paint(key);
    return entry->second;
}

void GlyphAtlas::Tidy() {
    // What the first frame after a fresh start fills is really needed, however much it is.
    if (_justEmptied) _pagesAllowed = _pages.size();
    _justEmptied = _pages.size() > _pagesAllowed + SPARE_PAGES;
    if (!_justEmptied) return;
    ReleaseCanvas();
    _images.clear();
    _contours.clear();
    _pages.clear();
    _shelves.clear();
}

GlyphAtlas::Image GlyphAtlas::Paint(const Key& key) {
    const Contours& contours = ContoursOf(key.face, key.index);
    const Rect& ink = contours.bounds;
    if (ink.IsEmpty()) return {};

    const float scale = key.size / TextShaper::SHAPING_SIZE;
    const Vec2 shift{static_cast<float>(key.phase) / PHASES, 0};
    const Vec2 min = ink.min * scale + shift - Vec2::All(key.outline + MARGIN);
    const Vec2 max = ink.max * scale + shift + Vec2::All(key.outline + MARGIN);
    const Rect place{{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}};
    if (!(place.Width() <= GlyphPage::SIDE && place.Height() <= GlyphPage::SIDE)) return {};

    const GlyphPage::Area area = Reserve(static_cast<int>(place.Width()), static_cast<int>(place.Height()));
    GlyphPage& page = *_pages.back();
    page.areas.push_back(area);

    cairo_t* const context = _canvas;
    cairo_new_path(context);
    cairo_identity_matrix(context);
    cairo_translate(context, area.x - place.min.x + shift.x, area.y - place.min.y);
    cairo_scale(context, scale, scale);
    cairo_append_path(context, contours.path.get());
    cairo_fill_preserve(context);
    if (key.outline > 0) {
        cairo_set_line_width(context, 2 * key.outline / scale);
        cairo_stroke(context);
    }
    cairo_surface_flush(_surface);

    const Vec2 corner(area.x, area.y);
    return {&page, {corner / GlyphPage::SIDE, (corner + place.Size()) / GlyphPage::SIDE}, place};
}

GlyphPage::Area GlyphAtlas::Reserve(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > GlyphPage::SIDE) continue;
        shelf.used += width;
        return {shelf.used - width, shelf.y, width, height};
    }
    int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (_pages.empty() || y + shelfHeight > GlyphPage::SIDE) {
        AddPage();
        y = 0;
    }
    _shelves.push_back({y, shelfHeight, width});
    return {0, y, width, height};
}

const GlyphAtlas::Contours& GlyphAtlas::ContoursOf(FontFace* face, uint32_t index) {
    const auto [entry, isNew] = _contours.try_emplace({face, index});
    if (!isNew) return entry->second;
    cairo_surface_t* nowhere = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);  // An empty one drops every glyph.
    cairo_t* context = cairo_create(nowhere);
    cairo_set_scaled_font(context, reinterpret_cast<cairo_scaled_font_t*>(face));
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_glyph_path(context, &glyph, 1);
    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    entry->second.bounds = {Vec2(left, top), Vec2(right, bottom)};
    entry->second.path = {cairo_copy_path(context), cairo_path_destroy};
    cairo_destroy(context);
    cairo_surface_destroy(nowhere);
    return entry->second;
}

void GlyphAtlas::AddPage() {
    ReleaseCanvas();
    static uint64_t lastId = 0;
    _pages.push_back(std::make_unique<GlyphPage>(++lastId, std::vector<uint8_t>(GlyphPage::SIDE * GlyphPage::SIDE)));
    _shelves.clear();
    _surface = cairo_image_surface_create_for_data(_pages.back()->coverage.data(), CAIRO_FORMAT_A8, GlyphPage::SIDE,
                                                   GlyphPage::SIDE, GlyphPage::SIDE);
    _canvas = cairo_create(_surface);
    cairo_set_line_join(_canvas, CAIRO_LINE_JOIN_ROUND);
}

void GlyphAtlas::ReleaseCanvas() {
    if (_canvas) cairo_destroy(_canvas);
    if (_surface) cairo_surface_destroy(_surface);
    _canvas = nullptr;
    _surface = nullptr;
}
