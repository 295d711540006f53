/*
 * Writes keyed values onto node properties and later puts the old ones back. Apply stores a
 * property's value in the channel's `rest` just before its first write, then writes the value for
 * the given time; Release writes `rest` back and empties it. ForEachChannel pairs each channel
 * with its target, getter and setter, and Prepare, Check, Apply and Release all go through it. It
 * leaves out the offset channel, which Shift handles. Prepare has to run first, since it fills in
 * missing nodes and the length.
 */
#include "engine/animation/Clip.h"

#include <fmt/format.h>

#include <functional>

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/SpriteRenderer.h"

namespace {

// Calls `visit(channel, target, get, set)` for each channel that has keys. The target is null where the node has
// nothing that could take them.
template <class SomeTrack, class Visitor>
void ForEachChannel(SomeTrack& track, Visitor visit) {
    Node* const node = track.node;
    if (!node) return;
    const auto onNode = [&](auto& channel, auto get, auto set) {
        if (!channel.IsEmpty()) visit(channel, node, get, set);
    };
    onNode(track.at, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
    onNode(track.scale, &Node::LocalScale, &Node::SetLocalScale);
    onNode(track.rotation, &Node::LocalRotation, &Node::SetLocalRotation);
    onNode(track.size, &Node::SizeDelta, &Node::SetSizeDelta);
    onNode(track.active, &Node::IsActiveSelf, &Node::SetActive);

    const auto onPicture = [&]<class Widget>(auto& channel, std::type_identity<Widget>, auto get, auto set) {
        if (channel.IsEmpty()) return;
        // A SpriteRenderer wins over a widget on the same node. The accessors are generic lambdas
        // because the target may be of either type.
        if (auto* renderer = node->GetComponent<SpriteRenderer>()) return visit(channel, renderer, get, set);
        visit(channel, node->GetComponent<Widget>(), get, set);
    };
    onPicture(
        track.color, std::type_identity<Graphic>(), [](auto* target) { return target->GetColor(); },
        [](auto* target, Color color) { target->SetColor(color); });
    onPicture(
        track.sprite, std::type_identity<Image>(), [](auto* target) { return target->GetSprite(); },
        [](auto* target, const Sprite* sprite) { target->SetSprite(sprite); });
    // With an AlphaGroup on the node the keys drive the group; otherwise they drive the alpha of
    // the picture's own colour.
    if (auto* group = track.alpha.IsEmpty() ? nullptr : node->GetComponent<AlphaGroup>()) {
        visit(track.alpha, group, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha);
    } else {
        onPicture(
            track.alpha, std::type_identity<Graphic>(), [](auto* target) { return target->GetColor().a; },
            [](auto* target, float alpha) { target->SetColor(target->GetColor().WithAlpha(Clamp01(alpha))); });
    }
    if (!track.fillAmount.IsEmpty())
        visit(track.fillAmount, node->GetComponent<Image>(), &Image::FillAmount, &Image::SetFillAmount);
}

// A layout or the game may move the node while it is shifted; that place is then its new home.
void Shift(Track& track, Vec2 offset) {
    const Vec2 position = track.node->AnchoredPosition();
    // With a rest of 10 and an offset of 3 the node stands at 13. If it is found at 20 instead, 20
    // becomes the rest and the node goes to 23.
    if (!track.offset.rest || position != track.offset.shifted) track.offset.rest = position;
    track.offset.shifted = *track.offset.rest + offset;
    track.node->SetAnchoredPosition(track.offset.shifted);
}

bool FadesAsGroup(const Node& node) {
    return node.ChildCount() > 0 || (!node.GetComponent<Graphic>() && !node.GetComponent<SpriteRenderer>());
}

}  // namespace

void Clip::Prepare(Node& host) {
    float lastKey = 0;
    for (Track& track : tracks) {
        if (!track.node) track.node = &host;
        // A rest still held was read from the target in use at that time. Adding a group now would
        // make Release write it to the group instead.
        if (!track.alpha.IsEmpty() && !track.alpha.rest && FadesAsGroup(*track.node) &&
            !track.node->GetComponent<AlphaGroup>()) {
            track.node->AddComponent<AlphaGroup>();
        }
        lastKey = std::max(lastKey, track.offset.Length());
        ForEachChannel(track, [&](const auto& channel, auto&&...) { lastKey = std::max(lastKey, channel.Length()); });
    }
    if (length <= 0) length = lastKey;

    // A clone is made in whatever pose its source was in.
    Release();
}

void Clip::Check(const Node& host, std::vector<std::string>& problems) const {
    for (const Track& track : tracks) {
        if (!track.active.IsEmpty() && host.IsWithin(track.node))
            problems.push_back(name + " would hide its own player");
        ForEachChannel(track, [&](const auto&, const auto* target, auto&&...) {
            if (!target)
                problems.push_back(
                    fmt::format("{} animates a picture that {} does not have", name, track.node->Name()));
        });
    }
}

void Clip::Apply(float time) {
    // A loop of length 2 shows time 5 as 1. Without a loop, any time past the end holds the last
    // pose.
    time = loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
    for (Track& track : tracks) {
        ForEachChannel(track, [&](auto& channel, auto* target, auto get, auto set) {
            if (!target) return;
            if (!channel.rest) channel.rest = std::invoke(get, target);
            std::invoke(set, target, channel.At(time, track.ease));
        });
        // This comes after the other channels, so a position that `at` has just written becomes
        // the rest, and the offset adds to it.
        if (track.node && !track.offset.IsEmpty()) Shift(track, track.offset.At(time, track.ease));
    }
}

void Clip::Release(Clip* successor) {
    // Only visibility is handed over. If this clip showed a hidden node that the successor also
    // keys, the stored `false` moves to the successor and the swap leaves none here, so the node
    // stays shown until the successor is released. A clip that restarts itself skips this and is
    // fully put back.
    if (successor && successor != this) {
        for (Track& heir : successor->tracks) {
            for (Track& track : tracks) {
                if (track.node == heir.node && !heir.active.IsEmpty() && !heir.active.rest)
                    std::swap(heir.active.rest, track.active.rest);
            }
        }
    }

    // Backwards, so that of two tracks on one property the first, which saw its true value, has the last word.
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) {
        // A zero offset returns the node to its rest. The `at` channel is restored after it and so
        // decides the final position.
        if (track->node && track->offset.rest) Shift(*track, {});
        track->offset.rest.reset();
        ForEachChannel(*track, [](auto& channel, auto* target, auto, auto set) {
            if (const auto rest = std::exchange(channel.rest, std::nullopt); rest && target)
                std::invoke(set, target, *rest);
        });
    }
}
