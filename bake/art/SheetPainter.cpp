/*
 * Draws at doubled density and derives the plain density from the result. PaintSheet renders each
 * sprite on a canvas of its own, copies it into its cell with the edges stretched over the
 * padding, adds the reductions and saves; halving the finished texture then gives the plain file.
 * Canvas lends one block of pixels to Cairo for drawing and to Pixels for saving. Nothing is
 * shared between calls except the drawings and the stylesheet, which are only read.
 */
#include "bake/art/SheetPainter.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "bake/art/Drawings.h"
#include "bake/art/SheetPlan.h"
#include "engine/render/Pixels.h"

namespace {

// Pixels that Cairo can draw on and from.
class Canvas {
public:
    // The surface draws straight into the memory of `_pixels`, at four bytes a pixel without gaps
    // between rows. Members are initialized in the order of their declaration, so the pixels must
    // stay first and the context last.
    explicit Canvas(Vec2 size)
        : _pixels(static_cast<int>(size.x), static_cast<int>(size.y)),
          _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.data.data()),
                                                       CAIRO_FORMAT_ARGB32, _pixels.width, _pixels.height,
                                                       _pixels.width * 4)),
          _context(cairo_create(_surface)) {}

    // Runs before the members are destroyed, so Cairo lets go of the pixels while they still
    // exist.
    ~Canvas() {
        cairo_destroy(_context);
        cairo_surface_destroy(_surface);
    }

    // A copy would hold the same Cairo objects and destroy them a second time.
    Canvas(const Canvas&) = delete;

    cairo_t* Context() { return _context; }

    // Fills `area` from another canvas whose corner is put at `origin` and whose edges go on for ever. At a scale of
    // one half, each new pixel is the exact mean of four.
    void Copy(const Canvas& source, const Rect& area, Vec2 origin, float scale = 1) {
        cairo_save(_context);
        // The rectangle is set before the transform, so `area` counts in this canvas's own pixels
        // and only the source is moved and scaled.
        cairo_rectangle(_context, area.min.x, area.min.y, area.Width(), area.Height());
        cairo_translate(_context, origin.x, origin.y);
        cairo_scale(_context, scale, scale);
        cairo_set_source_surface(_context, source._surface, 0, 0);
        // Beyond its edges the source repeats its outermost pixels, which is what fills the
        // padding around a sprite.
        cairo_pattern_set_extend(cairo_get_source(_context), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(_context), CAIRO_FILTER_BILINEAR);
        // Replaces what is there, alpha included, instead of blending over it.
        cairo_set_operator(_context, CAIRO_OPERATOR_SOURCE);
        cairo_fill(_context);
        cairo_restore(_context);
    }

    void Save(const std::filesystem::path& file) {
        // Drawing that Cairo still holds back must reach the memory before Pixels reads it.
        cairo_surface_flush(_surface);
        if (!_pixels.Save(file)) throw BakeError(file.string() + ": cannot be written");
    }

    void SavePng(const std::filesystem::path& file) {
        if (cairo_surface_write_to_png(_surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw BakeError(file.string() + ": cannot be written");
    }

private:
    Pixels _pixels;
    cairo_surface_t* _surface;
    cairo_t* _context;
};

void Render(const Sprite& sprite, const Drawings& drawings, std::string_view stylesheet, Canvas& doubled) {
    const std::string svg = drawings.Flatten(sprite.name);
    const RsvgRectangle viewport{0, 0, sprite.size.x, sprite.size.y};
    // The viewport stays in the sprite's own units and the context doubles it. The scale remains
    // set afterwards, which does not affect using the canvas as a source or saving it.
    cairo_scale(doubled.Context(), 2, 2);

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    // The chain stops at the first step that fails, and `error` then describes that step.
    const bool rendered = handle &&
                          rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(stylesheet.data()),
                                                     stylesheet.size(), &error) &&
                          rsvg_handle_render_document(handle, doubled.Context(), &viewport, &error);
    if (handle) g_object_unref(handle);
    if (rendered) return;
    // The message is copied before g_clear_error frees it.
    const std::string problem = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw drawings.ErrorIn(sprite.name, problem);
}

// Fills the column of reductions from the full-size picture beside it.
void AddReductions(Canvas& doubled, const SpriteSheet& sheet) {
    // Each reduction is made from the one before it, so the order must be ascending.
    for (int reduction = 1; reduction <= SpriteSheet::MAX_REDUCTION; ++reduction) {
        const Vec2 larger = sheet.Reduced({}, reduction - 1) * 2;
        const Rect area{sheet.Reduced({}, reduction) * 2, sheet.Reduced(sheet.size, reduction) * 2};
        // A canvas in between keeps `doubled` from being read and written in the same operation.
        Canvas halved(area.Size());
        // Points are halved and then shifted, so the larger picture's corner lands on zero: for a
        // corner at x = 200 that is 200 * 0.5 - 100 = 0.
        halved.Copy(doubled, {{}, area.Size()}, -larger / 2, 0.5f);
        doubled.Copy(halved, area, area.min);
    }
}

}  // namespace

void PaintSheet(const SheetPlan& plan, const Drawings& drawings, std::string_view stylesheet,
                const std::filesystem::path& dataFolder) {
    const SpriteSheet& sheet = plan.sheet;
    Canvas doubled(sheet.TextureSize() * 2);
    for (const Sprite& sprite : plan.sprites) {
        Canvas picture(sprite.size * 2);
        Render(sprite, drawings, stylesheet, picture);
        // The cell starts one PADDING before the sprite. The copy covers the whole cell but puts
        // the picture at the sprite's position, so neighbours on the sheet do not bleed in when
        // the texture is filtered.
        const Vec2 corner = sprite.position - Vec2::All(SheetPlan::PADDING);
        doubled.Copy(picture, {corner * 2, (corner + SheetPlan::CellOf(sprite)) * 2}, sprite.position * 2);
    }
    if (sheet.hasReductions) AddReductions(doubled, sheet);
    doubled.Save(dataFolder / sheet.FileAt(2));

    Canvas plain(sheet.TextureSize());
    // The column of reductions is halved along with the rest, so both files have the same layout.
    plain.Copy(doubled, {{}, sheet.TextureSize()}, {}, 0.5f);
    plain.Save(dataFolder / sheet.FileAt(1));
}

void PaintPicture(const Sprite& sprite, const Drawings& drawings, std::string_view stylesheet,
                  const std::filesystem::path& file) {
    // A sprite of 32 by 32 becomes a PNG of 64 by 64.
    Canvas picture(sprite.size * 2);
    Render(sprite, drawings, stylesheet, picture);
    picture.SavePng(file);
}
