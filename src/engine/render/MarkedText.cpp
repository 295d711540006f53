/*
 * Splits colour-tagged text into valid UTF-8 and colour spans, whose starts are byte offsets into
 * the text without its tags.
 */
#include "engine/render/MarkedText.h"

#include <glib.h>

namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

std::optional<Color> ColorOfTag(std::string_view rest) {
    if (!rest.starts_with(OPEN)) return std::nullopt;
    const size_t end = rest.find('>');
    if (end == rest.npos) return std::nullopt;
    std::string_view value = rest.substr(OPEN.size(), end - OPEN.size());
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return Color::Parse(value);
}

}  // namespace

MarkedText MarkedText::Plain(std::string_view source) {
    // An empty view may hold a null pointer, which GLib rejects.
    if (source.empty()) return {};
    char* valid = g_utf8_make_valid(source.data(), static_cast<gssize>(source.size()));
    MarkedText marked{valid};
    g_free(valid);
    return marked;
}

MarkedText MarkedText::Parse(std::string_view source) {
    const std::string valid = Plain(source).text;
    MarkedText marked;
    // The bottom entry, the style's own colour, is never popped: a closing tag without an opening
    // one stays as text.
    std::vector<std::optional<Color>> open{std::nullopt};
    for (std::string_view rest = valid; !rest.empty();) {
        if (const std::optional<Color> color = ColorOfTag(rest)) {
            open.push_back(color);
        } else if (open.size() > 1 && rest.starts_with(CLOSE)) {
            open.pop_back();
        } else {
            // Searching from 1 lets a '<' that began no tag pass as text, so the loop always
            // advances.
            const std::string_view letters = rest.substr(0, rest.find('<', 1));
            marked.text += letters;
            rest.remove_prefix(letters.size());
            continue;
        }
        rest.remove_prefix(rest.find('>') + 1);
        // If only the b of "abc" is tagged, spans start at 1 with its colour and at 2 without.
        marked.spans.push_back({marked.text.size(), open.back()});
    }
    return marked;
}

std::optional<Color> MarkedText::ColorAt(size_t byteIndex) const {
    std::optional<Color> color;
    for (const Span& span : spans) {
        // Adjacent tags give spans with equal starts, of which the last one counts.
        if (span.start <= byteIndex) color = span.color;
    }
    return color;
}
