#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

class AlphaGroup;
class Graphic;
class Node;
class Slider;
class SpriteRenderer;
class TweenState;

enum class LoopType { Restart, Yoyo };

// A change over time, which plays by itself from the frame it is made in, on scaled time, shown or not:
//
//     _tween = Tween::Move(node, goal, 0.3f).SetEase(Ease::InQuad).OnComplete([this] { Land(); });
//
// Its goal is fixed when it is made; its start is read when it begins to play. It belongs to its target, or to the
// owner given, and is dropped without any callback when that is destroyed. Bind a callback that uses anything else.
//
// A Tween is a handle: copies share the tween, and every call on an empty or ended one is harmless.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;

    static Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply);

    static Tween Move(Node* node, Vec2 world, float seconds);
    static Tween LocalMove(Node* node, Vec2 local, float seconds);
    static Tween AnchoredMove(Node* node, Vec2 anchored, float seconds);
    static Tween Scale(Node* node, Vec2 scale, float seconds);
    static Tween Scale(Node* node, float scale, float seconds) { return Scale(node, Vec2::All(scale), seconds); }
    static Tween ScaleY(Node* node, float scale, float seconds);

    // To this local angle as a plain number: from 0 to 720 is two full turns.
    static Tween Rotate(Node* node, float degrees, float seconds);

    // A world move with arcs of `height` above the straight line.
    static Tween Jump(Node* node, Vec2 world, float height, int jumps, float seconds);

    static Tween Tint(Graphic* graphic, Color color, float seconds);
    static Tween Tint(SpriteRenderer* renderer, Color color, float seconds);
    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween Fade(SpriteRenderer* renderer, float alpha, float seconds);
    static Tween Fade(AlphaGroup* group, float alpha, float seconds);
    static Tween SliderValue(Slider* slider, float value, float seconds);

    // These swing around the local value that they began at, die down, and end on it. `vibrato` is swings a second;
    // `elasticity` is how far a punch swings back past its start, from 0 to 1.
    static Tween PunchScale(Node* node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Node* node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Node* node, float strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(Node* node, float degrees, float seconds, int vibrato = 10);

    // An empty row of steps. A tween that is added becomes a part of it and can no longer be killed by itself, so give
    // it its ease, delay and loops first. The sequence is dropped when it comes to a step whose target is gone.
    static Tween Sequence(const Object* owner);
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;  // Starts together with the step appended last.
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    // OutQuad unless set; Linear for sequences, punches and shakes.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    // How often it plays in all: a Yoyo of 2 goes there and back.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    // Each adds a callback. Kill callbacks run exactly once, in the order added: inside Kill, or after the completion
    // callbacks. By then the tween is no longer active.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;

    bool IsActive() const;

    // Stops it where it is, without completing.
    void Kill() const;

    // Kills what has this target or owner. A sequence goes by its owner, not by the targets of its steps.
    static void KillAll(const Object* target);

    // Done once the tween has completed or been killed. If it is dropped, whoever waits ends too.
    Task<> Ended() const;
    auto operator co_await() const { return Ended().operator co_await(); }

    // The engine's part.
    static void StepAll();
    static void DropAll();
    static size_t RunningCount();

private:
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    // `begin` reads the start and returns what applies an eased progress.
    static Tween Start(const Object* owner, float seconds, std::function<std::function<void(float)>()> begin);

    template <class Target, class Value, class Get, class Set>
    static Tween Towards(Target* target, Value goal, float seconds, Get get, Set set);

    template <class Value, class Get, class Set>
    static Tween Around(Node* node, std::vector<Value> swings, float seconds, Get get, Set set);

    std::shared_ptr<TweenState> _state;
};
