#include "engine/scene/Layout.h"

#include <utility>

#include "engine/scene/Node.h"

namespace {

std::vector<Handle<Node>> pendingRoots;

}  // namespace

void Layout::Invalidate(Node& node) {
    if (_isRebuilding || !node._parent || !node._parent->_isActiveInTree) return;

    // A change can spread upwards only through parents that arrange their children.
    Node* root = &node;
    while (!root->_parent->_layoutControllers.empty()) root = root->_parent;
    if (std::exchange(root->_isLayoutPending, true)) return;
    pendingRoots.emplace_back(root);
    _isPending = true;
}

void Layout::Rebuild(Node& root) {
    const bool wasRebuilding = std::exchange(_isRebuilding, true);
    RebuildSubtree(root);
    _isRebuilding = wasRebuilding;
}

void Layout::FlushPending() {
    if (_isRebuilding) return;
    _isPending = false;
    for (const Handle<Node>& root : std::exchange(pendingRoots, {})) {
        if (!root) continue;
        root->_isLayoutPending = false;
        if (root->_isActiveInTree) Rebuild(*root);
    }
}

void Layout::RebuildSubtree(Node& node) {
    // A node that fits its content changes size in the first round; children stretched over it follow in the second.
    for (int round = 0; round < 2; ++round) {
        const Vec2 sizeBefore = node._placement.sizeDelta;
        for (LayoutController* controller : node._layoutControllers) controller->SizeChildren();
        for (const auto& child : node._children) {
            if (child->_isActiveSelf) RebuildSubtree(*child);
        }
        for (LayoutController* controller : node._layoutControllers) controller->Arrange();
        if (node._placement.sizeDelta == sizeBefore) break;
    }
}
