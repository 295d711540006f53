#pragma once

#include "engine/scene/Visual.h"

// A canvas widget that fills its node's rectangle. It lets touches through unless `touch` is set. A plain Graphic
// draws nothing, which makes it an invisible area that stops the pointer.
class Graphic : public Visual {
    COMPONENT(Graphic)

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    void SetCatchesTouches(bool catches) { _touch = catches; }

    bool Catches(Vec2 point, const Rect& rect) const override { return _touch && rect.Contains(point); }

private:
    Color _color;
    bool _touch = false;
};
