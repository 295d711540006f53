#pragma once

#include "engine/scene/Visual.h"

// A sprite in the world. On a node without a size it is drawn at its own size around its own pivot; otherwise it fills
// the node's rectangle, nine-sliced if it has a border.
class SpriteRenderer : public WorldVisual {
    COMPONENT(SpriteRenderer)

public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(const DrawContext& context) override;

private:
    const Sprite* _sprite = nullptr;
    Color _color;
    bool _tiled = false;
};
