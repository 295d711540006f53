#pragma once

#include <array>

#include "engine/core/Math.h"

struct Color;
struct DrawBatch;

// A convex, textured shape on its way into a batch: a quad, less whatever has been cut off it.
class Polygon {
public:
    // `uv.min` belongs to the corner `rect.min`, and `uv.max` to `rect.max`.
    Polygon(const Rect& rect, const Rect& uv);

    // Any convex quad, its corners in order around it.
    Polygon(const std::array<Vec2, 4>& positions, const std::array<Vec2, 4>& uvs);

    void Transform(const Affine& map);

    // Keeps the side of the line through `point` to which `normal` points.
    void Cut(Vec2 point, Vec2 normal);
    void Clip(const Rect& rect);

    void AppendTo(DrawBatch& batch, const Color& color) const;

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    // Each cut adds a corner at most; a shape gets two for a wedge and four for the clip.
    static constexpr int MAX_CORNERS = 10;

    std::array<Corner, MAX_CORNERS> _corners;
    int _count = 4;
};
