#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

// Valid UTF-8 and the colours of its stretches. Bytes that are not UTF-8 become the replacement character.
struct MarkedText {
    // Holds from a byte until the next span starts. Without a colour, the style's own applies.
    struct Span {
        size_t start = 0;
        std::optional<Color> color;
    };

    static MarkedText Plain(std::string_view source);

    // Takes out <color=#RRGGBB> or <color=name> and </color>, which may nest. Anything else, a tag with an unknown
    // colour included, stays as it was written.
    static MarkedText Parse(std::string_view source);

    std::optional<Color> ColorAt(size_t byteIndex) const;

    std::string text;
    std::vector<Span> spans;
};
