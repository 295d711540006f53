#pragma once

#include <optional>

#include "engine/scene/Component.h"

class DrawList;

// Back to front.
NAMED_ENUM(SortingLayer, uint8_t, UI_Back, Default, UI);

struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

struct DrawContext {
    DrawList& list;
    Affine toScreen;  // From the node's own space.
    Rect rect;        // The node's rectangle.
    float alpha;      // Of the alpha groups around it.

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

// A component that has a place in the drawing order: it draws, takes the pointer, or both.
class Visual : public Component {
public:
    virtual void Draw(const DrawContext&) {}

    // Whether a touch at this point of the node's own space stops here.
    virtual bool Catches(Vec2 /*point*/, const Rect& /*rect*/) const { return false; }

    // Without a key it is drawn in line: in tree order on its canvas, clipped and faded with it.
    virtual std::optional<SortKey> GetSortKey() const { return std::nullopt; }

    void Visit(SceneVisit& visit) override;
};

// A visual of the world, where one unit is PIXELS_PER_UNIT pixels of art. It sorts by layer and order among the
// canvases, or inside its sorting group. With `onCanvas` it is a canvas widget instead, and its unit is the pixel.
class WorldVisual : public Visual {
    COMPONENT(WorldVisual)

public:
    static constexpr float PIXELS_PER_UNIT = 66.7f;

    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    void SetSortingOrder(int order) { _order = order; }
    int SortingOrder() const { return _order; }
    std::optional<SortKey> GetSortKey() const override;

protected:
    float UnitsPerPixel() const { return _onCanvas ? 1 : 1 / PIXELS_PER_UNIT; }

private:
    SortingLayer _layer = SortingLayer::Default;
    int _order = 0;
    bool _onCanvas = false;
};
