/*
 * Keeps a text with its style and puts off shaping until a size, a layout or a caret is asked for.
 * Shaper() is the one place that notices stale work: it rebuilds the shaper and drops the kept
 * measurement and layout with it. Measure and Layout must therefore call it before they look at
 * what they kept.
 */
#include "engine/render/TextBlock.h"

#include "engine/render/Fonts.h"
#include "engine/render/TextShaper.h"

namespace {

TextStyle WithoutColors(TextStyle style) {
    style.color = style.outlineColor = {};
    return style;
}

MarkedText Read(std::string_view text, const TextStyle& style) {
    return style.markup ? MarkedText::Parse(text) : MarkedText::Plain(text);
}

}  // namespace

TextBlock::TextBlock() = default;
// Defined here because destroying the shaper and the layout needs their full types, which the
// header only declares.
TextBlock::~TextBlock() = default;

// A copy takes no shaped work along and shapes for itself when first asked.
TextBlock::TextBlock(const TextBlock& other) : _text(other._text), _style(other._style) {}

TextBlock& TextBlock::operator=(const TextBlock& other) {
    Set(other._text, other._style);
    return *this;
}

void TextBlock::Set(std::string_view text, const TextStyle& style) {
    if (text != _text || WithoutColors(style) != WithoutColors(_style)) {
        _text = text;
        _shaper.reset();
    }
    // Stored even when the shaping is kept, so that a new colour still arrives.
    _style = style;
}

std::string TextBlock::PlainText() const {
    return Read(_text, _style).text;
}

// Also drops whatever was worked out for an earlier text, style or language.
TextShaper& TextBlock::Shaper() {
    if (!_shaper || _fontRevision != Fonts::Revision()) {
        _fontRevision = Fonts::Revision();
        _shaper = std::make_unique<TextShaper>(Read(_text, _style));
        _layout.reset();
        _measuredFor.reset();
    }
    return *_shaper;
}

Vec2 TextBlock::Measure(float maxWidth) {
    if (_text.empty()) return {};
    TextShaper& shaper = Shaper();
    if (_measuredFor != maxWidth) {
        _measuredFor = maxWidth;
        _measured = shaper.Measure(_style, maxWidth);
    }
    return _measured;
}

const TextLayout& TextBlock::Layout(Vec2 box) {
    // A moving rectangle's size flickers in its last digits.
    constexpr float SAME_BOX = 0.01f;
    TextShaper& shaper = Shaper();
    if (!_layout || Distance(_layout->box, box) > SAME_BOX) {
        _layout = std::make_unique<TextLayout>(shaper.Fit(_style, box));
    }
    return *_layout;
}

float TextBlock::FittedSize(Vec2 box) {
    return Layout(box).size;
}

Rect TextBlock::Caret(const Rect& rect, size_t byteIndex) {
    const Rect caret = Shaper().Caret(_style, rect.Size(), byteIndex);
    // Turns y around, from down within the box to up in `rect`: with `rect` from 100 to 140, a
    // caret from 5 to 35 lands at 105 to 135.
    return {{rect.min.x + caret.min.x, rect.max.y - caret.max.y}, {rect.min.x + caret.max.x, rect.max.y - caret.min.y}};
}
