#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Visual.h"

class DrawOrder;

// What holds for a node as the tree is walked. Its components may change it for the node and its subtree.
struct SceneVisit {
    DrawOrder& order;
    Affine toWorld;
    Rect rect;
    float alpha = 1;
    bool takesTouches = true;
    std::optional<Rect> clip;  // In the world.
    int canvas = 0;
    int group = 0;

    void Add(Visual& visual);
    void ClipToRect();
    void BeginCanvas(SortKey key);
    void BeginGroup(SortKey key, bool sortsAtRoot);
};

// Everything that is shown, in one order from back to front. Canvases, sorting groups and lone world visuals sort by
// their keys, and equal keys keep tree order. Drawing reads it forwards and the pointer backwards.
class DrawOrder {
public:
    struct Item {
        Visual* visual;
        Affine toWorld;
        Rect rect;
        float alpha;
        bool takesTouches;
        std::optional<Rect> clip;
    };

    // The items hold until the tree next changes.
    void Collect();
    const std::vector<Item>& Items() const { return _sorted; }

    // `view` is the part of the window that shows the world.
    void Draw(DrawList& list, const Affine& worldToWindow, const Rect& view) const;

    // What catches a touch at this point, from the top down.
    std::vector<Visual*> HitsAt(Vec2 world) const;

private:
    friend struct SceneVisit;

    // An item, or a whole bucket of entries that stay together.
    struct Entry {
        SortKey key;
        int index;
        bool isBucket;
    };

    void Walk(const Node& node, const SceneVisit& parent);
    int AddBucket(int parent, SortKey key);
    void Flatten(int bucket);

    std::vector<Visual*> _visualsOfNode;
    std::vector<Item> _items;
    std::vector<std::vector<Entry>> _buckets;  // The first is the root. Those past the count are kept for their memory.
    int _bucketCount = 0;
    std::vector<Item> _sorted;
};
