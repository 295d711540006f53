/*
 * Gathers the shown visuals of the scene tree into one back-to-front list for drawing and touch
 * tests. Collect brings layout up to date and walks the tree; components add visuals and alter the
 * visit that their subtree inherits. Each visual becomes an entry in a bucket, and Flatten joins
 * the sorted buckets. Draw and HitsAt read what the last Collect stored.
 */
#include "engine/scene/DrawOrder.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Layout.h"
#include "engine/scene/World.h"

void SceneVisit::Add(Visual& visual) {
    order._visualsOfNode.push_back(&visual);
}

void SceneVisit::ClipToRect() {
    const Rect bounds = toWorld.Bounds(rect);
    clip = clip ? clip->Intersection(bounds) : bounds;
}

void SceneVisit::BeginCanvas(SortKey key) {
    // Even a nested canvas hangs directly under the root bucket, and it sheds any clip set further
    // up.
    canvas = order.AddBucket(0, key);
    clip.reset();
}

void SceneVisit::BeginGroup(SortKey key, bool sortsAtRoot) {
    group = order.AddBucket(sortsAtRoot ? 0 : group, key);
}

void DrawOrder::Collect() {
    Layout::Flush();
    _items.clear();
    _sorted.clear();
    _bucketCount = 0;
    // The root bucket must be added first: BeginCanvas, Walk and Flatten all count on its index
    // being 0.
    AddBucket(-1, {});
    Walk(World::Root(), {*this});
    Flatten(0);
}

void DrawOrder::Walk(const Node& node, const SceneVisit& parent) {
    SceneVisit visit = parent;
    visit.toWorld = parent.toWorld * node.GetPlacement().TransformIn(parent.rect);
    visit.rect = node.GetPlacement().RectIn(parent.rect);

    // Visuals are placed only after all the node's components have had their say.
    for (const auto& component : node.Components()) component->Visit(visit);
    for (Visual* visual : _visualsOfNode) {
        const std::optional<SortKey> key = visual->GetSortKey();
        // A visual with its own key, or outside any canvas, sorts in the current group; the others
        // stay in their canvas in tree order.
        const int bucket = key || visit.canvas == 0 ? visit.group : visit.canvas;
        _buckets[bucket].push_back({key.value_or(SortKey{}), static_cast<int>(_items.size()), false});
        _items.push_back(
            {visual, visit.toWorld, visit.rect, visit.alpha, visit.takesTouches, key ? std::nullopt : visit.clip});
    }
    // The whole recursion shares this list, so it must be empty before a child adds its own
    // visuals.
    _visualsOfNode.clear();

    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Node* child = node.Child(i); child->IsActiveSelf()) Walk(*child, visit);
    }
}

int DrawOrder::AddBucket(int parent, SortKey key) {
    if (_bucketCount == std::ssize(_buckets)) _buckets.emplace_back();
    _buckets[_bucketCount].clear();
    if (parent >= 0) _buckets[parent].push_back({key, _bucketCount, true});
    return _bucketCount++;
}

void DrawOrder::Flatten(int bucket) {
    std::vector<Entry>& entries = _buckets[bucket];
    if (!std::ranges::is_sorted(entries, {}, &Entry::key)) std::ranges::stable_sort(entries, {}, &Entry::key);
    for (const Entry& entry : entries) {
        if (entry.isBucket) {
            // A bucket is spliced in where its own key sorts, so no outside entry lands between
            // its members.
            Flatten(entry.index);
        } else {
            _sorted.push_back(_items[entry.index]);
        }
    }
}

void DrawOrder::Draw(DrawList& list, const Affine& worldToWindow, const Rect& view) const {
    for (const Item& item : _sorted) {
        if (item.alpha <= 0) continue;
        list.SetClip(item.clip ? worldToWindow.Bounds(*item.clip).Intersection(view) : view);
        item.visual->Draw({list, worldToWindow * item.toWorld, item.rect, item.alpha});
    }
    list.SetClip(std::nullopt);
}

std::vector<Visual*> DrawOrder::HitsAt(Vec2 world) const {
    std::vector<Visual*> hits;
    for (auto item = _sorted.rbegin(); item != _sorted.rend(); ++item) {
        // A transform flattened to zero area has no inverse to bring the point into the visual's
        // space.
        if (!item->takesTouches || item->toWorld.Determinant() == 0) continue;
        if (item->clip && !item->clip->Contains(world)) continue;
        if (item->visual->Catches(item->toWorld.Inverse().Point(world), item->rect)) hits.push_back(item->visual);
    }
    return hits;
}
