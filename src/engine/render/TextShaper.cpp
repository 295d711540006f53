/*
 * Breaks and places text with Pango, shaped at one fixed size and scaled to the size wanted, so
 * that lines break alike at any scale. Fit searches for the largest size that fits, trying sizes
 * through Break, and then places the lines; Measure and Caret go through Fit as well. The Pango
 * layout is shared state that holds the line breaks of the last size tried. Whatever reads lines
 * from it must therefore come after the Break for the final size.
 */
#include "engine/render/TextShaper.h"

#include <pango/pangocairo.h>

#include <set>

#include "engine/render/Fonts.h"

namespace {

// Pango units in one em. Dividing a Pango length by this gives ems, and ems times a text size give
// reference pixels.
constexpr float UNITS_PER_EM = TextShaper::SHAPING_SIZE * PANGO_SCALE;

// Lines are spaced by the size alone, whichever faces they mix, with capitals and digits in the middle of the line.
constexpr float LINE_PITCH = 1.2f;
constexpr float THAI_LINE_PITCH = 1.4f;  // Marks are stacked above and below the letters.
constexpr float BASELINE_BELOW_MIDDLE = 0.36f;

constexpr float SMALLEST_SIZE = 1;
constexpr float SIZE_PRECISION = 0.5f;
constexpr float TOLERANCE = 0.05f;  // A box made from a measurement must fit in spite of rounding.
// Bounds the line width before it is turned into an integer, however small the text or wide the
// box.
constexpr float WIDEST_LINE_EMS = 10000;

PangoContext* Context() {
    // Made on first use, shared by all shapers and kept for the life of the process.
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit letters and their widths to the pixel grid of the shaping size, and
        // those widths would be wrong once scaled. Rounding of glyph positions is turned off below
        // for the same reason.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(created, false);
        return created;
    }();
    static int revision = -1;
    // Font and language are set again only after the revision changes. A new shaper picks them up
    // because its constructor comes through here.
    if (revision != Fonts::Revision()) {
        revision = Fonts::Revision();
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, Fonts::Families().c_str());
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        // An absolute size is not scaled by the screen's resolution, so an em stays exactly
        // UNITS_PER_EM.
        pango_font_description_set_absolute_size(font, UNITS_PER_EM);
        pango_context_set_font_description(context, font);
        pango_font_description_free(font);
        pango_context_set_language(context, pango_language_from_string(Fonts::Language().c_str()));
    }
    return context;
}

FontFace* FaceOf(PangoFont* font) {
    cairo_scaled_font_t* face = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    // Pango only lends the face, so one reference is taken when it is first seen and never given
    // back. Glyphs can then hold a bare pointer that outlives the shaper. The set is never
    // destroyed, not even at exit.
    static auto& kept = *new std::set<cairo_scaled_font_t*>;
    if (face && kept.insert(face).second) cairo_scaled_font_reference(face);
    return reinterpret_cast<FontFace*>(face);
}

bool HasScript(std::string_view text, GUnicodeScript script) {
    // Steps by whole characters, so the text must be valid UTF-8. An empty text has no script.
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        if (g_unichar_get_script(g_utf8_get_char(at)) == script) return true;
    }
    return false;
}

// Gives Korean words their face and keeps them whole: Unicode lets a line end after any syllable, but Korean reads far
// better broken only at its spaces.
void MarkKoreanWords(std::string_view text, bool breakWords, PangoAttrList* attributes) {
    // `start` and `end` are byte offsets into the whole text, as the attributes need. A Hangul
    // syllable takes three bytes, so a first word of one syllable covers 0 to 3 and the next
    // starts at 4. Two separators in a row give an empty word, which is passed over.
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        if (!HasScript(text.substr(start, end - start), G_UNICODE_SCRIPT_HANGUL)) continue;
        for (PangoAttribute* attribute :
             {pango_attr_allow_breaks_new(breakWords), pango_attr_family_new(Fonts::KoreanFamilies().c_str())}) {
            attribute->start_index = start;
            attribute->end_index = end;
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        }
    }
}

float EmsWide(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return logical.width / UNITS_PER_EM;
}

// The outline shrinks with the letters: 4 at a style size of 40 becomes 2 at 20. The style's size
// must not be 0, which Fit and Measure rule out first.
float OutlineAt(const TextStyle& style, float size) {
    return style.outline * size / style.size;
}

}  // namespace

TextShaper::TextShaper(MarkedText text)
    : _text(std::move(text)),
      _layout(pango_layout_new(Context())),
      _linePitch(HasScript(_text.text, G_UNICODE_SCRIPT_THAI) ? THAI_LINE_PITCH : LINE_PITCH) {
    pango_layout_set_text(_layout, _text.text.data(), static_cast<int>(_text.text.size()));
    SetWordBreaking(false);
}

void TextShaper::SetWordBreaking(bool breakWords) {
    _breaksWords = breakWords;
    // WORD_CHAR still prefers to break between words and splits one only when it is too long for a
    // line.
    pango_layout_set_wrap(_layout, breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    PangoAttrList* attributes = pango_attr_list_new();
    // Pango would otherwise add a hyphen where it breaks inside a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    MarkKoreanWords(_text.text, breakWords, attributes);
    pango_layout_set_attributes(_layout, attributes);
    // The layout holds its own reference, so this one is given up.
    pango_attr_list_unref(attributes);
}

TextShaper::~TextShaper() {
    g_object_unref(_layout);
}

Vec2 TextShaper::Break(const TextStyle& style, float size, float width, bool breakWords) {
    const float margins = 2 * OutlineAt(style, size);
    // The width left between the outlines, in ems. With a width of 200, size 20 and outline 2 it
    // is (200 - 4 + 0.025) / 20, about 9.8. Half the tolerance is used here, so that a line which
    // Pango lets in also passes the full tolerance in LargestFittingSize.
    const float ems = std::clamp((width - margins + TOLERANCE / 2) / size, 0.f, WIDEST_LINE_EMS);
    // -1 turns wrapping off, which leaves only the breaks that the text itself contains.
    pango_layout_set_width(_layout, style.wrap && width > 0 ? static_cast<int>(ems * UNITS_PER_EM) : -1);
    if (breakWords != _breaksWords) SetWordBreaking(breakWords);
    Vec2 room;
    for (GSList* line = pango_layout_get_lines_readonly(_layout); line; line = line->next) {
        room.x = std::max(room.x, EmsWide(static_cast<PangoLayoutLine*>(line->data)) * size + margins);
        room.y += _linePitch * size;
    }
    return room;
}

// Leaves the lines broken for the size that it returns.
float TextShaper::LargestFittingSize(const TextStyle& style, Vec2 box, float from, bool breakWords) {
    const auto fits = [&](float size) {
        const Vec2 room = Break(style, size, box.x, breakWords);
        // The spacing above and below the letters may stick out of the box. At size 50 a line is
        // 60 high, yet a box 50 high takes it.
        const float emptyAboveAndBelow = (LINE_PITCH - 1) * size;
        return (box.x <= 0 || room.x <= box.x + TOLERANCE) &&
               (box.y <= 0 || room.y - emptyAboveAndBelow <= box.y + TOLERANCE);
    };
    if (fits(from)) return from;

    // Shrunk sizes come in steps, so that such texts can share their glyphs.
    int fitting = static_cast<int>(SMALLEST_SIZE / SIZE_PRECISION);
    // A binary search in half-pixel steps: from size 28 it starts between 2 and 56 and tries 29,
    // which is 14.5. `tooLarge` is known not to fit, while the lowest step is taken without a
    // test, so a text that fits at no size still gets size 1.
    for (int tooLarge = static_cast<int>(std::ceil(from / SIZE_PRECISION)); tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(middle * SIZE_PRECISION) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been one that did not fit, so the lines are broken once more
    // for the result.
    Break(style, fitting * SIZE_PRECISION, box.x, breakWords);
    return fitting * SIZE_PRECISION;
}

Vec2 TextShaper::Measure(const TextStyle& style, float maxWidth) {
    // Written this way round, the test also turns away a size that is not a number.
    if (!(style.size > 0)) return {};
    // A height of 0 sets no limit, so only the width can shrink the text.
    const TextLayout layout = Fit(style, {maxWidth, 0});
    Vec2 room;
    for (const Rect& line : layout.lines) {
        room = {std::max(room.x, line.Width() + 2 * layout.outline), room.y + line.Height()};
    }
    return room;
}

TextLayout TextShaper::Fit(const TextStyle& style, Vec2 box) {
    TextLayout layout{.box = box};
    if (!(style.size > 0)) return layout;
    layout.size = LargestFittingSize(style, box, style.size, false);
    // Whole words come first. With size 28 and minSize 20, a first result of 14 leads to a second
    // search from 20 down that may split words, and that one may still end below 20. A minSize of
    // 0 never leads to it.
    if (const float floor = std::min(style.minSize, style.size); layout.size < floor) {
        layout.size = LargestFittingSize(style, box, floor, true);
    }
    layout.outline = OutlineAt(style, layout.size);

    const int lineCount = pango_layout_get_line_count(_layout);
    const float pitch = _linePitch * layout.size;
    const float across = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
    const float down = style.verticalAlign == TextVerticalAlign::Top      ? 0
                       : style.verticalAlign == TextVerticalAlign::Middle ? 0.5f
                                                                          : 1;
    const float spare = box.y - lineCount * pitch;
    // A text too high for its box sticks out evenly: 120 in a box of 100 starts at -10, whatever
    // the alignment. With no box height the alignment holds around 0, so a middle-aligned text 60
    // high starts at -30.
    const float top = spare * (box.y > 0 && spare < 0 ? 0.5f : down);
    float widest = 0;
    for (int i = 0; i < lineCount; ++i) {
        const float width = EmsWide(pango_layout_get_line_readonly(_layout, i)) * layout.size;
        const Vec2 corner{layout.outline + (box.x - 2 * layout.outline - width) * across, top + i * pitch};
        PlaceLine(i, {corner, corner + Vec2{width, pitch}}, layout);
        widest = std::max(widest, width);
    }

    // Accents and tails reach a little beyond their line.
    const Vec2 reach = Vec2::All(layout.outline + layout.size * 0.15f);
    // All lines share one alignment, so the place of the widest covers the others.
    const Vec2 corner{layout.outline + (box.x - 2 * layout.outline - widest) * across, top};
    layout.bounds = {corner - reach, corner + Vec2{widest, lineCount * pitch} + reach};
    return layout;
}

void TextShaper::PlaceLine(int index, const Rect& place, TextLayout& layout) const {
    layout.lines.push_back(place);
    const float scale = layout.size / UNITS_PER_EM;
    // The baseline is measured from the middle of the line and not its top, so the taller Thai
    // pitch adds room evenly around the letters.
    Vec2 pen{place.min.x, place.Center().y + BASELINE_BELOW_MIDDLE * layout.size};
    for (GSList* link = pango_layout_get_line_readonly(_layout, index)->runs; link; link = link->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(link->data);
        FontFace* const face = FaceOf(run.item->analysis.font);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
            if (face && glyph.glyph != PANGO_GLYPH_EMPTY) {
                const bool unknown = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG;  // Glyph 0 is every face's empty box.
                // The glyph's own offset shifts it without moving the pen. Its colour is looked up
                // by byte: where the run starts in the text plus where the glyph's cluster starts
                // in the run.
                layout.glyphs.push_back({face, unknown ? 0 : glyph.glyph,
                                         pen + Vec2(glyph.geometry.x_offset, glyph.geometry.y_offset) * scale,
                                         _text.ColorAt(run.item->offset + run.glyphs->log_clusters[i])});
            }
            // Outside the condition, because glyphs that are not drawn still take up their width.
            pen.x += glyph.geometry.width * scale;
        }
    }
}

Rect TextShaper::Caret(const TextStyle& style, Vec2 box, size_t byteIndex) {
    // Besides giving the places, this leaves the Pango layout broken for the same size, which the
    // lookup below depends on.
    const TextLayout layout = Fit(style, box);
    if (layout.lines.empty()) return {};
    int line = 0;
    int x = 0;
    // An index past the end gives the caret after the last character. Pango answers with the line
    // and with x in its own units from the line's left edge.
    pango_layout_index_to_line_x(_layout, static_cast<int>(std::min(byteIndex, _text.text.size())), false, &line, &x);
    const Rect& place = layout.lines[std::clamp<size_t>(line, 0, layout.lines.size() - 1)];
    const float caretX = place.min.x + x * layout.size / UNITS_PER_EM;
    return {{caretX, place.min.y}, {caretX, place.max.y}};
}

bool TextShaper::HasMissingGlyphs() const {
    // Pango lays the text out itself if it has to, so this can be asked before any Fit.
    return pango_layout_get_unknown_glyphs_count(_layout) > 0;
}
