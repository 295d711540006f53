/*
 * Draws the dim as four flat rectangles around a frame, which is the hole grown by the softness,
 * and fills the ring between the two with shaded quads. The hole is worked out anew for each draw
 * and touch test, so it follows its node. Touches go by the plain rectangle, corners included.
 */
#include "engine/canvas/HoleDim.h"

#include "engine/render/DrawList.h"

namespace {

constexpr int CORNER_SEGMENTS = 8;

}  // namespace

REGISTER_COMPONENT(HoleDim, Graphic, _hole, _cornerRadius, _softness, _touchThroughHole)

HoleDim::HoleDim() {
    SetColor(Color::Black().WithAlpha(0.6f));
    SetCatchesTouches(true);
}

bool HoleDim::Catches(Vec2 point, const Rect& rect) const {
    if (!Graphic::Catches(point, rect)) return false;
    const Rect hole = HoleRect();
    return !_touchThroughHole || hole.IsEmpty() || !hole.Contains(point);
}

void HoleDim::Draw(const DrawContext& context) {
    DrawList& list = context.list;
    const Rect& all = context.rect;
    const Color color = context.Faded(GetColor());
    const Rect hole = HoleRect();
    if (hole.IsEmpty()) return list.AddRect(context.toScreen, all, color);

    // Two bands of full width and two between them never overlap, so the translucent colour is
    // laid on once. Clipping handles a hole that reaches past an edge.
    const Rect frame{hole.min - Vec2::All(_softness), hole.max + Vec2::All(_softness)};
    for (const Rect& side : {Rect{all.min, {all.max.x, frame.min.y}}, Rect{{all.min.x, frame.max.y}, all.max},
                             Rect{{all.min.x, frame.min.y}, {frame.min.x, frame.max.y}},
                             Rect{{frame.max.x, frame.min.y}, {all.max.x, frame.max.y}}}) {
        list.AddRect(context.toScreen, side.Intersection(all), color);
    }

    // Once around the hole from its right side: the soft rim, and at the corners what lies between it and the frame.
    const float radius = std::min({_cornerRadius, hole.Width() / 2, hole.Height() / 2});
    const Vec2 reach = hole.Size() / 2 - Vec2::All(radius);
    Vec2 lastInner{hole.max.x, hole.min.y + radius};
    Vec2 lastOuter{frame.max.x, lastInner.y};
    constexpr Vec2 QUADRANTS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vec2 center = hole.Center() + reach * QUADRANTS[quadrant];
        const Vec2 corner = hole.Center() + frame.Size() / 2 * QUADRANTS[quadrant];
        for (int segment = 0; segment <= CORNER_SEGMENTS; ++segment) {
            // Segment 0 repeats the last quadrant's final angle around the new centre, so its quad
            // spans the straight side between two corners.
            const float angle = Radians(90 * (quadrant + static_cast<float>(segment) / CORNER_SEGMENTS));
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            const Vec2 inner = center + outwards * radius;
            const Vec2 outer = inner + outwards * _softness;
            list.AddShade(context.toScreen, {lastOuter, outer, inner, lastInner}, color, 0);
            // Naming the corner twice makes a triangle. Segment 0 needs none, as the rim of a
            // straight side already touches the frame.
            if (segment > 0) list.AddShade(context.toScreen, {lastOuter, outer, corner, corner}, color, 1);
            lastInner = inner;
            lastOuter = outer;
        }
    }
}

Rect HoleDim::HoleRect() const {
    if (!_hole || !_hole->IsActiveInTree()) return {};
    return (GetNode()->WorldTransform().Inverse() * _hole->WorldTransform()).Bounds(_hole->LocalRect());
}
