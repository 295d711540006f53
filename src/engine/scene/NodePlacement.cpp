/*
 * Turns a node's placement, kept relative to its parent's rectangle, into positions, rectangles
 * and transforms, and back. Readers that depend on a computed layout call Layout::Flush first,
 * while a changed size or a replaced placement calls Layout::Invalidate.
 */
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"

void Placement::Fill(const Insets& margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-margins.left - margins.right, -margins.bottom - margins.top};
    // With margins of 10 left and 30 right and a pivot of 0.5, sizeDelta.x is -40 and this gives
    // 10 - 20 = -10.
    anchoredPosition = Vec2{margins.left, margins.bottom} + sizeDelta * pivot;
}

void Node::SetPosition(Vec2 world) {
    SetLocalPosition(_parent->WorldTransform().Inverse().Point(world));
}

Vec2 Node::LocalPosition() const {
    Layout::Flush();
    return _placement.PositionIn(ParentRect());
}

void Node::SetLocalPosition(Vec2 local) {
    Layout::Flush();
    // Zeroed first, so that PositionIn below yields the bare anchor position and the difference is
    // the offset.
    _placement.anchoredPosition = {};
    _placement.anchoredPosition = local - _placement.PositionIn(ParentRect());
}

Vec2 Node::AnchoredPosition() const {
    Layout::Flush();
    return _placement.anchoredPosition;
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _placement.scale : _placement.scale;
}

Affine Node::WorldTransform() const {
    Layout::Flush();
    struct Frame {
        Affine transform;
        Rect rect;
    };
    const auto frameOf = [](const auto& self, const Node* node) -> Frame {
        // Above the top node there is an empty frame, which ends the recursion.
        if (!node) return {};
        const Frame parent = self(self, node->_parent);
        return {parent.transform * node->_placement.TransformIn(parent.rect), node->_placement.RectIn(parent.rect)};
    };
    return frameOf(frameOf, this).transform;
}

Rect Node::LocalRect() const {
    Layout::Flush();
    return _placement.RectIn(_placement.anchorMin == _placement.anchorMax ? Rect{} : ParentRect());
}

void Node::SetSize(Vec2 size) {
    const Vec2 span = _placement.anchorMax - _placement.anchorMin;
    // With a parent 200 wide, a span of 0.5 and a wanted width of 150, the delta is 150 - 100 =
    // 50.
    SetSizeDelta(span == Vec2{} ? size : size - ParentRect().Size() * span);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _placement.sizeDelta) return;
    _placement.sizeDelta = sizeDelta;
    Layout::Invalidate(*this);
}

bool Node::ContainsWorldPoint(Vec2 world) const {
    const Affine transform = WorldTransform();
    // A scale of 0 leaves no inverse, so such a node contains no point.
    return transform.Determinant() != 0 && LocalRect().Contains(transform.Inverse().Point(world));
}

void Node::FillParent() {
    Placement filled = _placement;
    filled.Fill({});
    filled.scale = {1, 1};
    SetPlacement(filled);
}

void Node::SetPlacement(const Placement& placement) {
    _placement = placement;
    Layout::Invalidate(*this);
}
