#pragma once

#include "engine/canvas/Graphic.h"

// A tinted sprite; without one it shows nothing. On a node that was given no size it takes the sprite's.
class Image : public Graphic {
    COMPONENT(Image)

public:
    // Fit keeps the sprite's proportions inside the rectangle, but stretches a nine-slice; Cover keeps them and spills
    // over. The last three show `fillAmount` of the sprite. Solid needs no sprite.
    NESTED_ENUM(Mode, uint8_t, Fit, Cover, Stretch, Tiled, Solid, Horizontal, Vertical, Radial);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(const DrawContext& context) override;

protected:
    void OnFieldsSet() override;

private:
    const Sprite* _sprite = nullptr;
    Mode _mode = Mode::Fit;
    float _fillAmount = 1;
    float _borderScale = 1;  // Of a nine-slice's border and of tiles.
};
