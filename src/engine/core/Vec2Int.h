#pragma once

#include <string_view>

// A pair of whole numbers, such as the column and row of a cell.
struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;
    constexpr Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2Int operator-(Vec2Int other) const { return {x - other.x, y - other.y}; }
};

// As a prefab field: "x y".
bool ParseField(std::string_view text, Vec2Int& value);
