/*
 * Parses a colour from an exact, lower-case name or from hexadecimal digits, and gives nullopt for
 * anything else.
 */
#include "engine/core/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> NAMED[] = {
        {"white", White()},        {"black", Black()},        {"clear", Clear()},        {"red", Rgb(0xFF0000)},
        {"green", Rgb(0x008000)},  {"blue", Rgb(0x0000FF)},   {"yellow", Rgb(0xFFFF00)}, {"cyan", Rgb(0x00FFFF)},
        {"purple", Rgb(0xA020F0)}, {"orange", Rgb(0xFFA500)}, {"grey", Rgb(0x808080)}};
    for (const auto& [name, color] : NAMED) {
        if (name == text) return color;
    }

    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned digits = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), digits, 16);
    // Parsing stops at the first bad digit, as in "#12345G", so the end must be checked too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "#FF000080" gives red with an alpha of 128 / 255.
    return text.size() == 7 ? Rgb(digits) : Rgb(digits >> 8).WithAlpha((digits & 255) / 255.f);
}
