#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

class TextShaper;
struct TextLayout;

NAMED_ENUM(TextAlign, uint8_t, Left, Center, Right);
NAMED_ENUM(TextVerticalAlign, uint8_t, Top, Middle, Bottom);

// How a text looks. Lengths are in reference pixels.
struct TextStyle {
    float size = 28;
    // A text always shrinks until it fits its box. Only where it would get smaller than this are words broken first.
    float minSize = 0;
    Color color;
    float outline = 0;  // How far the outline reaches beyond the letters.
    Color outlineColor = Color::Rgb(0x5A3423);
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool markup = true;  // Whether <color=...> tags count. Turn it off for what a player typed.

    bool operator==(const TextStyle&) const = default;
};

// A text and its style. It is shaped when first measured or drawn and again only when it, its box or the language
// changes. Its lines break the same way in a window of any size, and it needs no renderer.
class TextBlock {
public:
    TextBlock();
    TextBlock(const TextBlock& other);
    TextBlock& operator=(const TextBlock& other);
    ~TextBlock();

    // Cheap when nothing, or only a colour, has changed.
    void Set(std::string_view text, const TextStyle& style);

    const std::string& Text() const { return _text; }
    const TextStyle& Style() const { return _style; }

    // The text as it reads, without its tags.
    std::string PlainText() const;

    // The box that the text needs when it may be `maxWidth` wide; 0 sets no limit. An empty text takes no room.
    Vec2 Measure(float maxWidth = 0);

    // The size that the letters get in a box of this size.
    float FittedSize(Vec2 box);

    // The caret before a byte of the plain text when it is drawn in `rect`: a line of no width, in the same space.
    Rect Caret(const Rect& rect, size_t byteIndex);

    // The glyphs as they stand in a box. A side of no length sets no limit: the text is aligned around it.
    const TextLayout& Layout(Vec2 box);

private:
    TextShaper& Shaper();

    std::string _text;
    TextStyle _style;
    int _fontRevision = 0;
    std::unique_ptr<TextShaper> _shaper;
    std::unique_ptr<TextLayout> _layout;
    std::optional<float> _measuredFor;
    Vec2 _measured;
};
