/*
 * Animates one pooled icon from its burst to its landing. InstantInit must come first, as it
 * resets what the last flight left behind; StartFlyingAnimation then builds a single sequence that
 * ends by returning the icon to the pool.
 */
#include "ui/framework/goods/EarnGoods.h"

#include "app/EffectManager.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(EarnGoods, Component, goodsIcon, spreadTime, moveTime, termTime, spreadMinValue, spreadMaxValue,
                   spreadEase, moveEase, rotateAmount, rotateEase, startColor, endColor)

void EarnGoods::InstantInit(const Sprite* sprite, Vec2 startPosition) {
    // A sequence still running from earlier use would go on moving the icon.
    _currentSequence.Kill();
    SetActive(true);
    goodsIcon->SetSprite(sprite);
    goodsIcon->SetColor(startColor);
    GetNode()->SetLocalScale({1, 1});
    GetNode()->SetLocalRotation(0);
    GetNode()->SetPosition(startPosition + RandomSpread());
}

void EarnGoods::StartFlyingAnimation(float order, Vec2 destination, const EarnGoodsMessage& message) {
    Node* node = GetNode();
    // LocalMove works in the parent's space, while the closing Jump takes the world position, so
    // the destination is needed in both forms.
    const Vec2 landing = node->Parent() ? node->Parent()->WorldTransform().Inverse().Point(destination) : destination;
    // Append starts a step after the one before, and Join runs beside it. With the default times,
    // order 4 waits 0.05 * 4 = 0.2 seconds before flying, so the whole takes 0.5 + 0.01 + 0.25 +
    // 0.2 + 1 + 1 = 2.96 seconds.
    _currentSequence = Tween::Sequence(node)
                           .Append(Tween::Move(node, node->Position() + RandomSpread(), spreadTime).SetEase(spreadEase))
                           .Join(Tween::Scale(node, 0.7f, spreadTime))
                           .Join(Tween::Tint(goodsIcon, endColor, spreadTime))
                           .AppendInterval(0.01f)
                           .Append(Tween::ShakePosition(node, 0.2f, 0.25f))
                           .Join(Tween::ShakeRotation(node, 15, 0.25f))
                           .AppendInterval(termTime * order)
                           .Append(Tween::LocalMove(node, landing, moveTime).SetEase(moveEase))
                           .Join(Tween::Scale(node, 0.5f, moveTime))
                           .Join(Tween::Rotate(node, 2 * rotateAmount, moveTime).SetEase(rotateEase))
                           .Join(Tween::Tint(goodsIcon, startColor, moveTime))
                           .Append(Tween::Jump(node, destination, 1, 1, message.EndJumpTime).SetEase(Ease::OutBounce))
                           .OnComplete([this, onReach = message.ReachCB] {
                               // The icon is handed back before the callback runs, so the callback
                               // must not count on it still being in flight.
                               EffectManager::Inst->ReturnToPool(this);
                               Invoke(onReach);
                           });
}

Vec2 EarnGoods::RandomSpread() const {
    return {Random::Range(spreadMinValue, spreadMaxValue), Random::Range(spreadMinValue, spreadMaxValue)};
}
