/*
 * Adds its sprite to the draw list in one of three ways, chosen by the node's rectangle and
 * `_tiled`.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

REGISTER_COMPONENT(SpriteRenderer, WorldVisual, _sprite, _color, _tiled)

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!_sprite) return;
    const Color color = context.Faded(_color);
    if (context.rect.IsEmpty()) {
        const Vec2 size = _sprite->size * UnitsPerPixel();
        // A width of 100 and a pivot of 0.25 give -25 to 75, with the pivot at the origin.
        context.list.AddSprite(*_sprite, context.toScreen, {-size * _sprite->pivot, size - size * _sprite->pivot},
                               color);
    } else if (_tiled) {
        context.list.AddTiled(*_sprite, context.toScreen, context.rect, color, UnitsPerPixel());
    } else {
        context.list.AddSliced(*_sprite, context.toScreen, context.rect, color, UnitsPerPixel());
    }
}
