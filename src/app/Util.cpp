/*
 * Draws weighted random indices, passes routines to the component that runs them, moves nodes
 * along arcs and raises lines for the on-screen console. Both arc movers hand their bulge, upright
 * or sideways, to one helper that drives a single tween. The logging calls turn the message into
 * text and raise it on ConsoleLine with a level; the two for errors also write to the process's
 * log.
 */
#include "app/Util.h"

#include <numeric>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"

namespace {

// `bulge` is how far the middle of the arc lies from the straight line.
void MoveParabola(Node* node, Vec2 start, Vec2 end, float duration, Vec2 bulge, Action onComplete, Ease ease) {
    // Without a node nothing moves and `onComplete` is not called, so no step that must happen may
    // hang on it.
    if (!node) return;
    const auto place = [=](float t) {
        node->SetPosition(Lerp(start, end, Clamp01(t)) + bulge * std::sin(t * std::numbers::pi_v<float>));
    };
    // The tween runs from 0 to 1, where the sine is 0 at both ends and 1 at 0.5, so the node
    // starts and ends on the line.
    const Tween tween = Tween::Value(node, 0, 1, duration, place).SetEase(ease);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace

// Weights {2, 0, 3} give a draw from 0 to 4: 0 and 1 fall below zero at index 0, 2 to 4 at index
// 2, and a weight of 0 is never chosen.
int Util::GetRandomResult(const std::vector<int>& weights) {
    int draw = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    for (int i = 0; i < std::ssize(weights); ++i) {
        draw -= weights[i];
        if (draw < 0) return i;
    }
    return -1;
}

Task<> Util::StartCoroutine(Component* host, Routine routine) {
    // Without a host the routine is dropped and the caller gets an empty task.
    return host ? host->StartCoroutine(std::move(routine)) : Task<>();
}

void Util::StopCoroutine(Component*, const Task<>& handle) {
    handle.Stop();
}

Task<> Util::StartCoroutineAsync(Component* host, Routine routine) {
    return StartCoroutine(host, std::move(routine));
}

void Util::MoveParabolaHorizontal(Node* node, Vec2 start, Vec2 end, float duration, float height, Action onComplete,
                                  Ease ease) {
    MoveParabola(node, start, end, duration, {0, height}, std::move(onComplete), ease);
}

void Util::MoveParabolaVertical(Node* node, Vec2 start, Vec2 end, float duration, float width, Action onComplete,
                                Ease ease) {
    MoveParabola(node, start, end, duration, {width, 0}, std::move(onComplete), ease);
}

void Util::Log(const FormatArg& message) {
    // The leading `::` is needed, as plain `Log` means this class's own function here.
    ConsoleLine.Raise(::Log::Level::Info, message.ToString());
}

void Util::LogWarning(const FormatArg& message) {
    ConsoleLine.Raise(::Log::Level::Warning, message.ToString());
}

// Most builds have no console, so the line goes to the process's log too.
void Util::LogError(const FormatArg& message) {
    ConsoleLine.Raise(::Log::Level::Error, message.ToString());
    ::Log::Warning("{}", message.ToString());
}

void Util::ReportFault(const std::string& message) {
    ConsoleLine.Raise(::Log::Level::Error, message);
    ::Log::Error("{}", message);
}
