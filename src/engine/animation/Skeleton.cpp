/*
 * Poses and draws a figure of bones and slots. OnFieldsSet resolves the parents, takes the setup
 * pose and starts the default clip; after that, Advance moves the track's time and rebuilds bones
 * and slots from it. `_pose` and `_parents` run parallel to `_bones`, and `_slotStates` to
 * `_slots`, so an index from one list serves the other. Bone poses stay relative to their parents
 * until BoneTransforms chains them for Draw and BonePosition.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

REGISTER_COMPONENT(Skeleton, WorldVisual, _folder, _skin, _clip, _fadeTime, _bones, _slots, _skins, _clips)

namespace {

// -1 when there is none.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& list) {
    std::vector<std::string> names;
    for (const T& item : list) names.push_back(item.name);
    return names;
}

BonePose Blend(const BonePose& from, const BonePose& to, float amount) {
    return {Lerp(from.position, to.position, amount), Lerp(from.rotation, to.rotation, amount),
            Lerp(from.scale, to.scale, amount)};
}

}  // namespace

bool Skeleton::HasClip(std::string_view name) const {
    return IndexOf(_clips, name) >= 0;
}

bool Skeleton::HasSkin(std::string_view name) const {
    return IndexOf(_skins, name) >= 0;
}

std::vector<std::string> Skeleton::ClipNames() const {
    return NamesOf(_clips);
}

std::vector<std::string> Skeleton::SkinNames() const {
    return NamesOf(_skins);
}

bool Skeleton::Play(std::string_view name, bool loop) {
    const int index = IndexOf(_clips, name);
    if (index < 0) return false;

    Track track{.clip = &_clips[index], .loops = loop};
    // An unknown bone stays in the list as -1, which keeps the indices in step with the clip's
    // timelines. PoseBones skips it.
    for (const BoneTimeline& timeline : track.clip->bones) track.bones.push_back(IndexOf(_bones, timeline.bone));
    // This is the pose as shown, even halfway through another fade, so an interrupted fade does
    // not jump. After ClearTrack there is no clip, and the new one starts without a fade.
    if (_track.clip) track.fadedFrom = _pose;
    _track = std::move(track);
    // Poses the figure at once, so that it is right before the next update and also while hidden.
    Advance(0);
    return true;
}

void Skeleton::ClearTrack() {
    _track = {};
}

bool Skeleton::IsComplete() const {
    // The track's time is not wrapped when it loops, so a looping clip counts as complete from its
    // first pass on.
    return !_track.clip || _track.time >= _track.clip->duration;
}

std::string_view Skeleton::CurrentClip() const {
    return _track.clip ? _track.clip->name : std::string_view();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!HasSkin(name)) return false;
    _skin = name;
    // PoseSlots looks up a sprite only when the attachment's name changes, so a change of skin has
    // to refresh them here.
    for (SlotState& slot : _slotStates) slot.sprite = FindAttachment(_skin, slot.attachment);
    return true;
}

void Skeleton::SetToSetupPose() {
    ResetBones();
    _slotStates.clear();
    for (const SkeletonSlot& slot : _slots) {
        _slotStates.push_back({IndexOf(_bones, slot.bone), slot.attachment, FindAttachment(_skin, slot.attachment)});
    }
}

void Skeleton::Advance(float seconds) {
    if (!_track.clip) return;
    _track.time += seconds;
    const double duration = _track.clip->duration;
    // With a duration of 1, time 2.5 shows 0.5 in a loop and 1 otherwise.
    const auto clipTime =
        static_cast<float>(_track.loops ? std::fmod(_track.time, duration) : std::min(_track.time, duration));
    PoseBones(clipTime);
    PoseSlots(clipTime);
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    const int index = IndexOf(_bones, bone);
    // Each call works out the transforms of all bones, so it is worth keeping the result when it
    // is needed often.
    return index < 0 ? Vec2{} : BoneTransforms()[index].origin;
}

const Sprite* Skeleton::SpriteIn(std::string_view slot) const {
    const int index = IndexOf(_slots, slot);
    return index < 0 ? nullptr : _slotStates[index].sprite;
}

void Skeleton::Draw(const DrawContext& context) {
    const Affine toScreen = context.toScreen * Affine::Of({}, 0, Vec2::All(UnitsPerPixel()));
    const std::vector<Affine> bones = BoneTransforms();
    for (const SlotState& slot : _slotStates) {
        if (!slot.sprite || slot.bone < 0) continue;
        // Puts the pivot on the bone: a sprite of 40 by 60 with pivot (0.5, 0) reaches from (-20,
        // 0) to (20, 60).
        const Vec2 corner = -slot.sprite->size * slot.sprite->pivot;
        context.list.AddSprite(*slot.sprite, toScreen * bones[slot.bone], {corner, corner + slot.sprite->size},
                               context.Faded({}));
    }
}

void Skeleton::Check(std::vector<std::string>& problems) const {
    const auto require = [&](bool exists, std::string_view kind, const std::string& name) {
        if (!exists) problems.push_back(fmt::format("there is no {} \"{}\"", kind, name));
        return exists;
    };
    require(_skin.empty() || HasSkin(_skin), "skin", _skin);
    require(_clip.empty() || HasClip(_clip), "clip", _clip);
    for (size_t i = 0; i < _bones.size(); ++i) {
        // A parent that is missing or listed too late has been stored as -1 by OnFieldsSet, and
        // both cases are reported here.
        require(_bones[i].parent.empty() || _parents[i] >= 0, "earlier bone", _bones[i].parent);
    }
    for (const SkeletonSlot& slot : _slots) {
        require(IndexOf(_bones, slot.bone) >= 0, "bone", slot.bone);
        CheckAttachment(slot, slot.attachment, problems);
    }
    for (const SkeletonClipData& clip : _clips) {
        clip.Check(problems);
        for (const BoneTimeline& timeline : clip.bones)
            require(IndexOf(_bones, timeline.bone) >= 0, "bone", timeline.bone);
        for (const SlotTimeline& timeline : clip.slots) {
            const int slot = IndexOf(_slots, timeline.slot);
            if (!require(slot >= 0, "slot", timeline.slot)) continue;
            for (const auto& key : timeline.show.keys) CheckAttachment(_slots[slot], key.value, problems);
        }
    }
}

void Skeleton::OnFieldsSet() {
    _parents.clear();
    for (const SkeletonBone& bone : _bones) {
        const int parent = IndexOf(_bones, bone.parent);
        // `_parents` holds only the bones before this one, so a parent has to come earlier in the
        // list. One that comes later, or the bone itself, gives -1 and makes the bone a root.
        // BoneTransforms relies on this order.
        _parents.push_back(parent < std::ssize(_parents) ? parent : -1);
    }
    // The skin has to be settled before SetToSetupPose looks up sprites with it. Clearing the
    // track drops the pointer to the old clip and keeps Play from fading out of it.
    if (_skin.empty() && !_skins.empty()) _skin = _skins.front().name;
    ClearTrack();
    SetToSetupPose();
    Play(_clip, true);
}

void Skeleton::OnUpdate() {
    Advance(Time::Delta());
}

void Skeleton::PoseBones(float clipTime) {
    // Starting from the setup pose each time means that bones without a timeline return to it and
    // nothing adds up from frame to frame.
    ResetBones();
    for (size_t i = 0; i < _track.bones.size(); ++i) {
        if (_track.bones[i] >= 0) _track.clip->bones[i].Apply(clipTime, _track.clip->duration, _pose[_track.bones[i]]);
    }
    // Also keeps a fade time of 0 from reaching the division. As the time is not wrapped, a loop
    // does not fade again on later rounds.
    if (_track.time >= _fadeTime) return;
    const auto amount = static_cast<float>(_track.time / _fadeTime);
    // After 0.06 of 0.15 seconds the amount is 0.4: four tenths new clip, six tenths old pose.
    // Without a fade the list is empty and nothing is blended.
    for (size_t i = 0; i < _track.fadedFrom.size(); ++i) _pose[i] = Blend(_track.fadedFrom[i], _pose[i], amount);
}

void Skeleton::PoseSlots(float clipTime) {
    const std::vector<SlotTimeline>& timelines = _track.clip->slots;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const auto timeline = std::ranges::find(timelines, _slots[i].name, &SlotTimeline::slot);
        const std::string* keyed = timeline == timelines.end() ? nullptr : timeline->At(clipTime);
        // A slot with no timeline, or one whose timeline gives null at this time, shows its own
        // attachment from the setup.
        const std::string& attachment = keyed ? *keyed : _slots[i].attachment;
        if (attachment == _slotStates[i].attachment) continue;
        _slotStates[i].attachment = attachment;
        _slotStates[i].sprite = FindAttachment(_skin, attachment);
    }
}

void Skeleton::ResetBones() {
    _pose.clear();
    for (const SkeletonBone& bone : _bones) _pose.push_back({bone.at, bone.rotation, bone.scale});
}

std::vector<Affine> Skeleton::BoneTransforms() const {
    std::vector<Affine> transforms(_pose.size());
    for (size_t i = 0; i < _pose.size(); ++i) {
        const Affine local = Affine::Of(_pose[i].position, _pose[i].rotation, _pose[i].scale);
        // The parent's transform is already finished here, because parents come earlier, so one
        // pass is enough.
        transforms[i] = _parents[i] < 0 ? local : transforms[_parents[i]] * local;
    }
    return transforms;
}

const Sprite* Skeleton::FindAttachment(std::string_view skin, const std::string& attachment) const {
    if (attachment.empty()) return nullptr;
    if (const int index = IndexOf(_skins, skin); index >= 0) {
        // The skin's own folder comes first, then the shared folder, and last the attachment taken
        // as a full sprite name. A skin therefore needs only the sprites in which it differs.
        if (const Sprite* sprite = Assets::FindSprite(_skins[index].folder + "/" + attachment)) return sprite;
    }
    if (const Sprite* sprite = Assets::FindSprite(_folder + "/" + attachment)) return sprite;
    return Assets::FindSprite(attachment);
}

void Skeleton::CheckAttachment(const SkeletonSlot& slot, const std::string& attachment,
                               std::vector<std::string>& problems) const {
    if (attachment.empty() || slot.optional) return;
    // Every skin is tried, since any of them may be put on later. Without skins a single pass with
    // an empty name still checks the shared places.
    for (const std::string& skin : _skins.empty() ? std::vector<std::string>{""} : SkinNames()) {
        if (!FindAttachment(skin, attachment)) {
            problems.push_back(fmt::format("slot {} has no sprite {} in skin \"{}\"", slot.name, attachment, skin));
        }
    }
}
