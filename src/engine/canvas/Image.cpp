/*
 * Picks the draw call that suits the mode, and gives an unsized node its sprite's size once the
 * fields are set. The order of the tests matters: Solid comes before the check for a sprite, and
 * bordered sprites leave before proportions are worked out.
 */
#include "engine/canvas/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

REGISTER_COMPONENT(Image, Graphic, _sprite, _mode, _fillAmount, _borderScale)

void Image::OnFieldsSet() {
    const Placement& placement = GetNode()->GetPlacement();
    // A zero delta counts as unset only where both anchors coincide.
    if (_sprite && placement.sizeDelta == Vec2{} && placement.anchorMin == placement.anchorMax) {
        GetNode()->SetSizeDelta(_sprite->size);
    }
}

void Image::Draw(const DrawContext& context) {
    DrawList& list = context.list;
    const Rect& rect = context.rect;
    const Color color = context.Faded(GetColor());
    if (_mode == Mode::Solid) return list.AddRect(context.toScreen, rect, color);
    if (!_sprite) return;

    const auto addFilled = [&](FillMode fill) {
        list.AddFilled(*_sprite, context.toScreen, rect, color, fill, _fillAmount, _borderScale);
    };
    if (_mode == Mode::Horizontal) return addFilled(FillMode::Horizontal);
    if (_mode == Mode::Vertical) return addFilled(FillMode::Vertical);
    if (_mode == Mode::Radial) return addFilled(FillMode::Radial);
    if (_mode == Mode::Tiled) return list.AddTiled(*_sprite, context.toScreen, rect, color, _borderScale);
    if (_mode == Mode::Stretch || _sprite->HasBorder()) {
        return list.AddSliced(*_sprite, context.toScreen, rect, color, _borderScale);
    }

    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4, so Fit draws 200 by 100 and
    // Cover 400 by 200. The braces make minmax return values, not references to temporaries.
    const auto [inside, over] = std::minmax({rect.Width() / _sprite->size.x, rect.Height() / _sprite->size.y});
    const Vec2 size = _sprite->size * (_mode == Mode::Cover ? over : inside);
    list.AddSprite(*_sprite, context.toScreen, Rect::Around(rect.Center(), size), color);
}
