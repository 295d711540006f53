/*
 * Cuts a textured shape down by straight lines and appends what is left to a batch as triangles.
 * The first `_count` corners stand in order around the shape, and both the cuts and the triangles
 * rely on that order. Transform and Cut change the corners in place, so a cut is measured in
 * whatever space the shape has reached by then.
 */
#include "engine/render/Polygon.h"

#include <utility>

#include "engine/render/DrawList.h"

Polygon::Polygon(const Rect& rect, const Rect& uv)
    : _corners{{{rect.min, uv.min},
                {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                {rect.max, uv.max},
                {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}} {}

Polygon::Polygon(const std::array<Vec2, 4>& positions, const std::array<Vec2, 4>& uvs) {
    for (int i = 0; i < _count; ++i) _corners[i] = {positions[i], uvs[i]};
}

void Polygon::Transform(const Affine& map) {
    for (int i = 0; i < _count; ++i) _corners[i].position = map.Point(_corners[i].position);
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depthOf = [&](const Corner& corner) {
        return (corner.position.x - point.x) * normal.x + (corner.position.y - point.y) * normal.y;
    };
    const std::array<Corner, MAX_CORNERS> before = _corners;
    // The shape is rebuilt from the copy, so one that lies wholly beyond the line ends with no
    // corners.
    const int count = std::exchange(_count, 0);
    const auto keep = [&](const Corner& corner) {
        if (_count < MAX_CORNERS) _corners[_count++] = corner;
    };
    for (int i = 0; i < count; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % count];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth >= 0) keep(from);
        // A corner exactly on the line has depth 0 and is kept above, so the strict test adds no
        // second one there. Depths of 3 and -1 give t = 3 / 4.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
}

void Polygon::Clip(const Rect& rect) {
    if (std::all_of(_corners.begin(), _corners.begin() + _count,
                    [&](const Corner& corner) { return rect.Contains(corner.position); })) {
        return;
    }
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

void Polygon::AppendTo(DrawBatch& batch, const Color& color) const {
    if (_count < 3) return;
    const int first = static_cast<int>(batch.vertices.size());
    for (int i = 0; i < _count; ++i) batch.vertices.push_back({_corners[i].position, _corners[i].uv, color});
    // A fan around the first corner: four corners after eight earlier vertices give 8, 9, 10 and
    // 8, 10, 11.
    for (int i = 2; i < _count; ++i) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + i - 1);
        batch.indices.push_back(first + i);
    }
}
