/*
 * Holds a colour as four floats, white by default, with arithmetic that works channel by channel.
 * Nothing is clamped, so sums and differences may leave the range from 0 to 1, and alpha is
 * treated like the other channels.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Bits above the lowest 24 are ignored. 0xFFA500 gives 1, 165 / 255 and 0.
    static constexpr Color Rgb(unsigned rgb) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
    }

    // "#RRGGBB", "#RRGGBBAA" or a plain name such as "yellow".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};
