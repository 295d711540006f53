/*
 * Samples a clip's key curves to pose bones and to pick what slots show, and collects complaints
 * about times that do not fit. BoneTimeline::Apply adds moves and turns to the pose it is given
 * and multiplies its scale, so that pose must already hold the setup values. Playback does not
 * test for keys past the end of a round; Check reports them.
 */
#include "engine/animation/SkeletonData.h"

#include <fmt/format.h>

namespace {

template <class T>
T Sample(const Keys<T>& curve, float time, float period) {
    const auto& first = curve.keys.front();
    const auto& last = curve.keys.back();
    if (time >= first.time && time <= last.time) return curve.At(time, Ease::InOutSine);

    // Outside the keys the value eases across the seam, from the last key to the first of the next
    // round. With keys at 0.2 and 0.8 and a period of 1 the gap is 0.4, so 0.9 lies a quarter of
    // the way and 0.1 three quarters.
    const float sinceLast = time > last.time ? time - last.time : time + period - last.time;
    return Lerp(last.value, first.value, Eased(Ease::InOutSine, sinceLast / (first.time + period - last.time)));
}

}  // namespace

void BoneTimeline::Apply(float time, float clipDuration, BonePose& pose) const {
    const float length = period > 0 ? period : clipDuration;
    time -= delay;
    // The very end is not wrapped: a clip that has run out holds the key that it has there.
    if (time < 0 || time > length) time -= std::floor(time / length) * length;

    if (!move.IsEmpty()) pose.position += Sample(move, time, length);
    if (!turn.IsEmpty()) pose.rotation += Sample(turn, time, length);
    if (!scale.IsEmpty()) pose.scale = pose.scale * Sample(scale, time, length);
}

const std::string* SlotTimeline::At(float time) const {
    // Finds the first key later than the time, so a key at exactly this time already counts.
    const auto next = std::ranges::upper_bound(show.keys, time, {}, &Keys<std::string>::Key::time);
    return next == show.keys.begin() ? nullptr : &next[-1].value;
}

void SkeletonClipData::Check(std::vector<std::string>& problems) const {
    if (duration <= 0) problems.push_back(fmt::format("clip {} needs a duration above 0", name));
    const auto report = [&](const std::string& target) {
        problems.push_back(fmt::format("clip {}: the keys of {} run past the end", name, target));
    };
    for (const BoneTimeline& timeline : bones) {
        const float length = timeline.period > 0 ? timeline.period : duration;
        if (std::max({timeline.move.Length(), timeline.turn.Length(), timeline.scale.Length()}) > length) {
            report(timeline.bone);
        }
    }
    for (const SlotTimeline& timeline : slots) {
        if (timeline.show.Length() > duration) report(timeline.slot);
    }
}
