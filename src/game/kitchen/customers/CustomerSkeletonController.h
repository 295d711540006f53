#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Skeleton;

// Plays a skeletal customer, in the field or on a screen: one loop at a time, which a one-shot interrupts and returns
// to. A clip or skin that the figure lacks is ignored.
class CustomerSkeletonController : public Component {
    COMPONENT(CustomerSkeletonController)

public:
    // The names are those of the figure's clips and skins.
    NESTED_ENUM(SkeletonClip, int32_t, Idle_Angry, Idle_Happy, Idle_Normal, Walk_Angry, Walk_Happy, Walk_Normal);
    NESTED_ENUM(SkeletonSkin, int32_t, skin_01, skin_02, skin_03);

    // Starts afresh, with no clip playing.
    void Init(Skeleton* skeleton);

    bool IsSet() const;
    bool Contains(SkeletonClip clip) const;

    void PlayAnimationLoop(SkeletonClip clip, bool playAfterCurrent = false);
    void PlayAnimationOneShot(SkeletonClip clip);
    void ClearAnimations();

    // Leaves the figure looping Idle_Normal.
    bool SetSkin(std::string_view name);
    bool SetSkin(SkeletonSkin skin) { return SetSkin(EnumName(skin)); }

private:
    Routine ResumeLoopAfterOneShot();

    Handle<Skeleton> _skeleton;
    std::optional<SkeletonClip> _currentLoop;
    Task<> _currentOneShot;
};
