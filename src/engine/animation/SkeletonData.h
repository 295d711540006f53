#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keys.h"

// What a prefab says about a cut-out figure. Lengths are pixels of art, y up; times are seconds.

// A bone's place on its parent.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SkeletonBone {
    std::string name;
    std::string parent;  // An earlier bone, or nothing.
    Vec2 at;
    float rotation = 0;
    Vec2 scale{1, 1};

    FIELDS(name, parent, at, rotation, scale);
};

// A place for one picture, whose pivot sits on the bone. Slots are drawn in the order in which they are listed.
struct SkeletonSlot {
    std::string name;
    std::string bone;
    std::string
        attachment;         // The sprite of the setup pose: a name in the skin's or the figure's folder, or a full one.
    bool optional = false;  // A skin may leave it empty.

    FIELDS(name, bone, attachment, optional);
};

// A folder of sprites that are used in place of the figure's own of the same name.
struct SkeletonSkinData {
    std::string name;
    std::string folder;

    FIELDS(name, folder);
};

// Moves one bone relative to its setup pose. Values ease from key to key, and from the last round to the first.
struct BoneTimeline {
    std::string bone;
    Keys<Vec2> move;
    Keys<float> turn;
    Keys<Vec2> scale;
    float period = 0;  // After which the keys repeat; the clip's duration when 0.
    float delay = 0;   // Lets an ear or a tail trail behind what it hangs from.

    FIELDS(bone, move, turn, scale, period, delay);

    void Apply(float time, float clipDuration, BonePose& pose) const;
};

// Changes what one slot shows.
struct SlotTimeline {
    std::string slot;
    Keys<std::string> show;

    FIELDS(slot, show);

    // Null before the first key.
    const std::string* At(float time) const;
};

struct SkeletonClipData {
    std::string name;
    float duration = 1;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    FIELDS(name, duration, bones, slots);

    // Adds what is wrong with its times.
    void Check(std::vector<std::string>& problems) const;
};
