#include "engine/animation/SkeletonData.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace {

template <class T>
T Sample(const std::vector<SkeletonKey<T>>& keys, float time, float period) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonKey<T>::time);
    const auto from = next == keys.begin() ? SkeletonKey<T>{keys.back().time - period, keys.back().value} : next[-1];
    const auto to = next == keys.end() ? SkeletonKey<T>{keys.front().time + period, keys.front().value} : *next;
    const float progress = Clamp01((time - from.time) / (to.time - from.time));
    return Lerp(from.value, to.value, (1 - std::cos(Radians(180 * progress))) / 2);
}

template <class T>
bool AreInOrder(const std::vector<SkeletonKey<T>>& keys, float period) {
    return keys.empty() || (std::ranges::is_sorted(keys, {}, &SkeletonKey<T>::time) && keys.front().time >= 0 &&
                            keys.back().time <= period);
}

}  // namespace

template <class T>
bool ParseField(std::string_view text, SkeletonKey<T>& key) {
    const std::vector<std::string_view> parts = Split(text, ':');
    return parts.size() == 2 && ParseField(parts[0], key.time) && ParseField(Trim(parts[1]), key.value);
}

template bool ParseField(std::string_view, SkeletonKey<float>&);
template bool ParseField(std::string_view, SkeletonKey<Vec2>&);
template bool ParseField(std::string_view, SkeletonKey<std::string>&);

void BoneTimeline::Apply(float time, float clipDuration, BonePose& pose) const {
    const float length = period > 0 ? period : clipDuration;
    time -= delay;
    // The very end is not wrapped: a clip that has run out holds the key that it has there.
    if (time < 0 || time > length) time -= std::floor(time / length) * length;

    if (!move.empty()) pose.position += Sample(move, time, length);
    if (!turn.empty()) pose.rotation += Sample(turn, time, length);
    if (!scale.empty()) pose.scale = pose.scale * Sample(scale, time, length);
}

const std::string* SlotTimeline::At(float time) const {
    const auto next = std::ranges::upper_bound(show, time, {}, &SkeletonKey<std::string>::time);
    return next == show.begin() ? nullptr : &next[-1].value;
}

void SkeletonClipData::Check(std::vector<std::string>& problems) const {
    if (duration <= 0) problems.push_back(fmt::format("clip {} needs a duration above 0", name));
    const auto report = [&](const std::string& target) {
        problems.push_back(fmt::format("clip {}: the keys of {} are out of order or out of range", name, target));
    };
    for (const BoneTimeline& timeline : bones) {
        const float length = timeline.period > 0 ? timeline.period : duration;
        if (!AreInOrder(timeline.move, length) || !AreInOrder(timeline.turn, length) ||
            !AreInOrder(timeline.scale, length)) {
            report(timeline.bone);
        }
    }
    for (const SlotTimeline& timeline : slots) {
        if (!AreInOrder(timeline.show, duration)) report(timeline.slot);
    }
}
