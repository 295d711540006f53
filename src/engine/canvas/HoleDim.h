#pragma once

#include "engine/canvas/Graphic.h"

// Covers its rectangle with its colour, except for a soft, round-cornered hole where the node `hole` is. Move, size or
// hide that node to do the same to the hole. It stops touches, in the hole too unless `touchThroughHole` is set.
class HoleDim : public Graphic {
    COMPONENT(HoleDim)

public:
    HoleDim();

    Node* Hole() const { return _hole; }
    void SetTouchThroughHole(bool letsThrough) { _touchThroughHole = letsThrough; }

    bool Catches(Vec2 point, const Rect& rect) const override;
    void Draw(const DrawContext& context) override;

private:
    // In this node's space; empty while there is no hole.
    Rect HoleRect() const;

    Handle<Node> _hole;
    float _cornerRadius = 28;
    float _softness = 14;  // How far outside the hole the dim reaches its full strength.
    bool _touchThroughHole = false;
};
