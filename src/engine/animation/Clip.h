#pragma once

#include <optional>

#include "engine/animation/Keys.h"
#include "engine/scene/Node.h"

// The keys of one property and, while its clip is playing, the value that the property had before.
template <class T>
struct Channel : Keys<T> {
    std::optional<T> rest;
};

// A shift from where a node would be otherwise.
struct OffsetChannel : Channel<Vec2> {
    Vec2 shifted;  // Where it last put the node.
};

// What a clip does to one node.
struct Track {
    Handle<Node> node;
    Ease ease = Ease::Linear;
    Channel<Vec2> at;
    OffsetChannel offset;
    Channel<Vec2> scale;
    Channel<float> rotation;
    Channel<Vec2> size;
    Channel<Color> color;
    Channel<float> alpha;
    Channel<bool> active;
    Channel<const Sprite*> sprite;
    Channel<float> fillAmount;

    FIELDS(Optional(node), ease, at, offset, scale, rotation, size, color, alpha, active, sprite, fillAmount);
};

// A keyframed animation of some nodes. It borrows the properties that it animates and gives them back on release.
struct Clip {
    std::string name;
    float length = 0;  // Up to the last key unless given.
    bool loop = false;
    std::vector<Track> tracks;

    FIELDS(name, length, loop, tracks);

    // Readies the loaded or cloned clip. Tracks that name no node act on `host`.
    void Prepare(Node& host);
    void Check(const Node& host, std::vector<std::string>& problems) const;

    // `time` may lie past the end.
    void Apply(float time);

    // A node that `successor` also shows or hides is handed over as it is, so that it does not restart in between.
    void Release(Clip* successor = nullptr);

    bool IsOver(float time) const { return !loop && time >= length; }
};
