#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/scene/Visual.h"

// A cut-out figure: sprites on a tree of bones, moved by one clip at a time. It is drawn in the world, or with
// `onCanvas` as a canvas widget; a negative x scale on its node mirrors it. It can be dressed and started while hidden,
// and runs on scaled time while shown.
class Skeleton : public WorldVisual {
    COMPONENT(Skeleton)

public:
    bool HasClip(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    std::vector<std::string> ClipNames() const;
    std::vector<std::string> SkinNames() const;

    // Starts the clip from its beginning, fading out of the one that was playing. Without `loop` it holds its last
    // frame. An unknown name changes nothing and gives false.
    bool Play(std::string_view name, bool loop);

    // Empties the track. The figure stays as it stands.
    void ClearTrack();

    // Whether the clip has reached its end at least once. An empty track is complete, so that no wait for it hangs.
    bool IsComplete() const;

    // Empty when the track is.
    std::string_view CurrentClip() const;

    // The clip plays on. An unknown name changes nothing and gives false.
    bool SetSkin(std::string_view name);
    const std::string& CurrentSkin() const { return _skin; }

    // Puts bones and slots back as the prefab has them, until a clip next moves them.
    void SetToSetupPose();

    // Moves the track on and poses the figure. Every frame does this by itself.
    void Advance(float seconds);

    // In pixels of art from the figure's origin, which is also the answer for an unknown bone.
    Vec2 BonePosition(std::string_view bone) const;

    // Null when the slot shows nothing.
    const Sprite* SpriteIn(std::string_view slot) const;

    void Draw(const DrawContext& context) override;
    void Check(std::vector<std::string>& problems) const override;

private:
    struct SlotState {
        int bone = -1;
        std::string attachment;
        const Sprite* sprite = nullptr;
    };

    struct Track {
        const SkeletonClipData* clip = nullptr;
        bool loops = false;
        double time = 0;
        std::vector<int> bones;           // What each of the clip's bone timelines moves.
        std::vector<BonePose> fadedFrom;  // Empty when the clip started without a fade.
    };

    void OnFieldsSet() override;
    void OnUpdate() override;

    void PoseBones(float clipTime);
    void PoseSlots(float clipTime);
    void ResetBones();
    std::vector<Affine> BoneTransforms() const;
    const Sprite* FindAttachment(std::string_view skin, const std::string& attachment) const;
    void CheckAttachment(const SkeletonSlot& slot, const std::string& attachment,
                         std::vector<std::string>& problems) const;

    std::string _folder;  // Of the sprites that all skins share.
    std::string _skin;
    std::string _clip;  // Looped from the start, if any.
    float _fadeTime = 0.15f;
    std::vector<SkeletonBone> _bones;
    std::vector<SkeletonSlot> _slots;
    std::vector<SkeletonSkinData> _skins;
    std::vector<SkeletonClipData> _clips;

    std::vector<int> _parents;
    std::vector<BonePose> _pose;
    std::vector<SlotState> _slotStates;
    Track _track;
};
