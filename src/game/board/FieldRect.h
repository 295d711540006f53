#pragma once

#include "engine/scene/Component.h"

// The upright touch area of a machine or a customer's place, in world units around a node.
class FieldRect : public Component {
    COMPONENT(FieldRect)

public:
    Vec2 GetRectPos() const { return RECT_PARENT->Position(); }

    // The left and bottom edges are inside, so neighbours never share a point.
    bool GetIsContainByWorldPos(Vec2 position) const;

    void ActiveFiled(bool active) { SetActive(active); }
    void SetColor(Color color) { GIZMOS_COLOR = color; }

    Color GIZMOS_COLOR;  // For tools that outline the area; the game never draws it.
    Handle<Node> RECT_PARENT;
    float SIZE_X = 0;
    float SIZE_Y = 0;
};
