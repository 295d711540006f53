/*
 * Builds the ready-made tweens, each as a begin function that reads the starting value and returns
 * a function applying an eased progress. Towards blends from that start to a fixed goal, while
 * Around adds a row of dying swings to it and comes back to rest. Most of the public factories
 * only choose a getter and a setter for one of these two; Value and Jump call Start themselves.
 * Captures are by value because the functions run long after the factory has returned.
 */
#include "engine/animation/Scatter.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/SpriteRenderer.h"

// A tween is applied only while its target lives, so these hold their targets by plain pointer.

namespace {

// The turning points of a swing that dies down: `at` gives each from its number and the strength that is left.
template <class At>
auto Swings(float seconds, int vibrato, At at) {
    // A vibrato of 10 over half a second gives 5 swings, with strengths 1, 0.8, 0.6, 0.4 and 0.2.
    // Very short tweens still get two.
    const int count = std::max(2, static_cast<int>(vibrato * seconds));
    // The extra first and last entries stay at zero, so the motion leaves from rest and returns to
    // it.
    std::vector<decltype(at(0, 0.f))> swings(count + 2);
    for (int i = 0; i < count; ++i) swings[i + 1] = at(i, 1 - static_cast<float>(i) / count);
    return swings;
}

template <class Value>
std::vector<Value> PunchSwings(Value punch, float seconds, int vibrato, float elasticity) {
    // Even swings follow the punch and odd ones go against it, weakened by the elasticity. A punch
    // of 10 with 5 swings and an elasticity of 0.5 gives 10, -4, 6, -2 and 2.
    return Swings(seconds, vibrato,
                  [&](int i, float left) { return punch * (i % 2 == 0 ? left : -left * Clamp01(elasticity)); });
}

auto ScaleOf(int axis) {
    return [axis](const Node* node) { return node->LocalScale()[axis]; };
}

auto SetScaleOf(int axis) {
    return [axis](Node* node, float value) {
        // Read afresh on each call, so a change made to the other axis meanwhile is kept.
        Vec2 scale = node->LocalScale();
        scale[axis] = value;
        node->SetLocalScale(scale);
    };
}

constexpr auto ALPHA_OF = [](const auto* target) { return target->GetColor().a; };
// Takes the present colour each time and replaces its alpha alone, so a fade does not undo changes
// to the other channels.
constexpr auto SET_ALPHA_OF = [](auto* target, float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };

// Lands on `to` exactly.
template <class Value>
Value Blend(const Value& from, const Value& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

}  // namespace

// The outer function runs when the tween begins to play, so a step in a sequence starts from where
// earlier steps left the target. A null target yields an empty tween, and the getter is never
// called.
template <class Target, class Value, class Get, class Set>
Tween Tween::Towards(Target* target, Value goal, float seconds, Get get, Set set) {
    return Start(target, seconds, [=] {
        return [=, from = std::invoke(get, target)](float t) { std::invoke(set, target, Blend(from, goal, t)); };
    });
}

template <class Value, class Get, class Set>
Tween Tween::Around(Node* node, std::vector<Value> swings, float seconds, Get get, Set set) {
    const auto begin = [=] {
        return [=, rest = std::invoke(get, node)](float t) {
            // The progress is spread evenly over the gaps between entries. With 7 entries there
            // are 6 gaps, so a progress of 0.25 gives 1.5, halfway from entry 1 to entry 2.
            const float place = Clamp01(t) * (swings.size() - 1);
            // At the very end the place is the last entry itself, which has no successor. Capping
            // the index makes it the full end of the last gap, so the value lands on the rest
            // exactly.
            const size_t index = std::min(static_cast<size_t>(place), swings.size() - 2);
            std::invoke(set, node,
                        rest + Blend(swings[index], swings[index + 1], Eased(Ease::InOutSine, place - index)));
        };
    };
    // Start sets OutQuad, which would crowd the swings together at the beginning.
    return Start(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, [=] { return [=](float t) { Invoke(apply, Blend(from, to, t)); }; });
}

Tween Tween::Move(Node* node, Vec2 world, float seconds) {
    return Towards(node, world, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::LocalMove(Node* node, Vec2 local, float seconds) {
    return Towards(node, local, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::AnchoredMove(Node* node, Vec2 anchored, float seconds) {
    return Towards(node, anchored, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::Scale(Node* node, Vec2 scale, float seconds) {
    return Towards(node, scale, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Tween Tween::ScaleY(Node* node, float scale, float seconds) {
    return Towards(node, scale, seconds, ScaleOf(1), SetScaleOf(1));
}

Tween Tween::Rotate(Node* node, float degrees, float seconds) {
    return Towards(node, degrees, seconds, &Node::LocalRotation, &Node::SetLocalRotation);
}

Tween Tween::Jump(Node* node, Vec2 world, float height, int jumps, float seconds) {
    return Start(node, seconds, [=] {
        return [=, from = node->Position()](float t) {
            // How far the present jump has come, from 0 to 1. With 2 jumps a progress of 0.25
            // gives 0.5, where the parabola below reaches its full height. At the end it wraps to
            // 0, so the node lands on the goal without an offset.
            const float arc = std::fmod(Clamp01(t) * std::max(jumps, 1), 1.f);
            node->SetPosition(Blend(from, world, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    });
}

Tween Tween::Tint(Graphic* graphic, Color color, float seconds) {
    return Towards(graphic, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween Tween::Tint(SpriteRenderer* renderer, Color color, float seconds) {
    return Towards(renderer, color, seconds, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
}

Tween Tween::Fade(Graphic* graphic, float alpha, float seconds) {
    return Towards(graphic, alpha, seconds, ALPHA_OF, SET_ALPHA_OF);
}

Tween Tween::Fade(SpriteRenderer* renderer, float alpha, float seconds) {
    return Towards(renderer, alpha, seconds, ALPHA_OF, SET_ALPHA_OF);
}

Tween Tween::Fade(AlphaGroup* group, float alpha, float seconds) {
    return Towards(group, alpha, seconds, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha);
}

Tween Tween::SliderValue(Slider* slider, float value, float seconds) {
    return Towards(slider, value, seconds, &Slider::Value, &Slider::SetValue);
}

Tween Tween::PunchScale(Node* node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Around(node, PunchSwings(punch, seconds, vibrato, elasticity), seconds, &Node::LocalScale,
                  &Node::SetLocalScale);
}

Tween Tween::PunchRotation(Node* node, float degrees, float seconds, int vibrato, float elasticity) {
    return Around(node, PunchSwings(degrees, seconds, vibrato, elasticity), seconds, &Node::LocalRotation,
                  &Node::SetLocalRotation);
}

Tween Tween::ShakePosition(Node* node, float strength, float seconds, int vibrato) {
    // Each swing goes roughly against the one before.
    float heading = Scatter::Between(0, 360);
    // The directions are drawn here, when the tween is made, so a shake that loops repeats the
    // same path. Turning by 90 to 270 degrees keeps a swing from going on the way the last one
    // went.
    const auto swing = [&](int, float left) {
        return Scatter::Heading(heading += Scatter::Between(90, 270)) * (strength * left);
    };
    return Around(node, Swings(seconds, vibrato, swing), seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::ShakeRotation(Node* node, float degrees, float seconds, int vibrato) {
    // Chance decides only which side comes first; the default elasticity of 1 then swings equally
    // to both.
    return PunchRotation(node, Scatter::Between(-1, 1) < 0 ? -degrees : degrees, seconds, vibrato);
}
