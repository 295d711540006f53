#pragma once

#include "engine/render/MarkedText.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"

struct _PangoLayout;

// Shapes one text with Pango and breaks it into lines. All text is shaped unhinted at one size and then scaled, so only
// one set of fonts is ever loaded, and neither the window nor shrinking can move a letter within its word.
class TextShaper {
public:
    // The size, in pixels, of the fonts that a FontFace stands for.
    static constexpr int SHAPING_SIZE = 64;

    explicit TextShaper(MarkedText text);
    ~TextShaper();

    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    Vec2 Measure(const TextStyle& style, float maxWidth);
    TextLayout Fit(const TextStyle& style, Vec2 box);

    // In the space of the layout that Fit makes for the same style and box.
    Rect Caret(const TextStyle& style, Vec2 box, size_t byteIndex);

    bool HasMissingGlyphs() const;

private:
    void SetWordBreaking(bool breakWords);

    // Breaks the lines for letters of this size, and returns the room that they take.
    Vec2 Break(const TextStyle& style, float size, float width, bool breakWords);
    float LargestFittingSize(const TextStyle& style, Vec2 box, float from, bool breakWords);
    void PlaceLine(int index, const Rect& place, TextLayout& layout) const;

    MarkedText _text;
    _PangoLayout* _layout;
    float _linePitch;  // In multiples of the size.
    bool _breaksWords = false;
};
