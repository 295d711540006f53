#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/framework/goods/EarnGoodsMessage.h"

class Image;

// One icon of gained goods. It bursts out, shakes, flies to where such goods are shown, hops, and goes back to the
// effect manager.
class EarnGoods : public Component {
    COMPONENT(EarnGoods)

public:
    void InstantInit(const Sprite* sprite, Vec2 startPosition);

    // `order` staggers the icons of one grant.
    void StartFlyingAnimation(float order, Vec2 destination, const EarnGoodsMessage& message);

private:
    Vec2 RandomSpread() const;

    Handle<Image> goodsIcon;
    float spreadTime = 0.5f;
    float moveTime = 1;
    float termTime = 0.05f;
    float spreadMinValue = -0.3f;
    float spreadMaxValue = 0.3f;
    Ease spreadEase = Ease::OutQuad;
    Ease moveEase = Ease::OutQuad;
    float rotateAmount = 360;
    Ease rotateEase = Ease::OutQuad;
    Color startColor;
    Color endColor{1, 1, 0.5f, 0.8f};
    Tween _currentSequence;
};
