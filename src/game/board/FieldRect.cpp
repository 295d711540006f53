/*
 * Tests whether a world point lies in the rectangle around RECT_PARENT, which is built anew from
 * the node's position on each call.
 */
#include "game/board/FieldRect.h"

REGISTER_COMPONENT(FieldRect, Component, GIZMOS_COLOR, RECT_PARENT, SIZE_X, SIZE_Y)

bool FieldRect::GetIsContainByWorldPos(Vec2 position) const {
    const Rect rect = Rect::Around(GetRectPos(), {SIZE_X, SIZE_Y});
    return position.x >= rect.min.x && position.x < rect.max.x && position.y >= rect.min.y && position.y < rect.max.y;
}
