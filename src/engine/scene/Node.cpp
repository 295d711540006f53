/*
 * Keeps the scene tree: creating, cloning, moving, hiding and searching nodes. Each parent owns
 * its children, and top-level nodes hang under a root that Parent does not reveal. Changes of
 * structure or visibility mark layout as stale and refresh the cached active flags, and component
 * hooks run only after those flags are settled. Cloning copies the shape first and the fields
 * afterwards, so that references can be mapped to their copies.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layout.h"
#include "engine/scene/World.h"

Node* Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &World::Root();
    // The constructor is private, so make_unique could not reach it.
    Node* node = parent->_children.emplace_back(new Node).get();
    node->_name = std::move(name);
    node->_parent = parent;
    node->_isActiveInTree = parent->_isActiveInTree;
    // Invalidate ignores a node without a parent, so this has to follow the assignment of _parent.
    Layout::Invalidate(*node);
    ++World::_nodeCount;
    return node;
}

Node::~Node() {
    --World::_nodeCount;
}

void Node::Destroy() {
    World::DestroyLater(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    // Set after the move, because SetParent clears the flag.
    _isKeptAcrossScenes = true;
}

Node* Node::Clone(Node* parent) {
    std::vector<std::pair<Object*, Object*>> pairs;
    Node* copy = CopyShape(&World::Workshop(), pairs);

    // The map needs the whole subtree before any field is copied, since a reference may point to a
    // node that comes later in the tree.
    const CloneMap copies(pairs.begin(), pairs.end());
    for (const auto& [from, to] : pairs) {
        if (auto* component = dynamic_cast<Component*>(to)) {
            FieldList toFields, fromFields;
            component->ListFields(toFields);
            static_cast<Component*>(from)->ListFields(fromFields);
            toFields.CopyFrom(fromFields, copies);
        }
    }
    for (Component* component : copy->ComponentsInSubtree(true)) component->OnFieldsSet();
    // Only now does the copy join its real parent, with its fields set. Keep::Local leaves the
    // copied placement as it is.
    copy->SetParent(parent, Keep::Local);
    return copy;
}

Node* Node::CopyShape(Node* parent, std::vector<std::pair<Object*, Object*>>& pairs) {
    Node* copy = Create(_name, parent);
    copy->_placement = _placement;
    copy->_isActiveSelf = _isActiveSelf;
    copy->_ignoresLayout = _ignoresLayout;
    pairs.emplace_back(this, copy);
    for (const auto& component : _components) {
        if (auto twin = ComponentRegistry::Create(component->ClassName())) {
            pairs.emplace_back(component.get(), copy->AddComponent(std::move(twin)));
        } else {
            Log::Error("[Node] {} has a component that cannot be cloned", Path());
        }
    }
    for (const auto& child : _children) child->CopyShape(copy, pairs);
    return copy;
}

std::string Node::Path() const {
    // Parent is null at the top level, so the root's name does not appear in the path.
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    Layout::Invalidate(*this);
    RefreshActiveInTree();
}

// All flags change before the first hook runs, because a hook may show, hide or move anything.
void Node::RefreshActiveInTree() {
    std::vector<Handle<Component>> affected;
    SpreadActiveInTree(affected);
    for (const Handle<Component>& component : affected) {
        // An earlier hook may have done away with this component, hence the handle and the check.
        if (component) component->FollowNode();
    }
}

void Node::SpreadActiveInTree(std::vector<Handle<Component>>& affected) {
    const bool active = _isActiveSelf && _parent->_isActiveInTree;
    // Nothing below can change if this flag does not. Showing a node under a hidden parent, for
    // example, gives false as before and stops here.
    if (active == _isActiveInTree) return;
    _isActiveInTree = active;
    // Children go first, so their hooks run before those of this node.
    for (const auto& child : _children) child->SpreadActiveInTree(affected);
    for (const auto& component : _components) {
        if (!active) component->StopAllCoroutines();
        affected.emplace_back(component.get());
    }
}

Node* Node::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

// Moves the node and, with Keep::World, works out local values that leave its place, turn, scale
// and size as they were. Needs a current parent, so it does not suit the root.
void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = &World::Root();
    if (parent == _parent) return;
    if (parent->IsWithin(this)) return Log::Error("[Node] {} cannot be moved under itself", Path());

    // Read while the node still hangs in its old place. With Keep::Local the new parent's matrix
    // is taken as zero below, which skips the conversion.
    const Affine before = keep == Keep::World ? WorldTransform() : Affine{};
    const Affine oldParent = keep == Keep::World ? _parent->WorldTransform() : Affine{};
    const Vec2 size = keep == Keep::World ? Size() : Vec2{};
    const Vec2 oldParentScale = _parent->WorldScale();
    // Detach looks the node up through _parent, so the pointer may change only afterwards.
    parent->_children.push_back(Detach());
    _parent = parent;
    _isKeptAcrossScenes = false;

    // Under a parent of scale 0 every place is the same place, so the local values stay as they are.
    if (const Affine newParent = keep == Keep::World ? parent->WorldTransform() : Affine{{}, {}, {}};
        newParent.Determinant() != 0) {
        const Vec2 newParentScale = parent->WorldScale();
        if (oldParent.Determinant() != 0) {
            // A scale of 1 under a parent scaled by 2 becomes 0.5 under one scaled by 4: 1 * 2 /
            // 4.
            _placement.scale = _placement.scale * oldParentScale * Vec2{1 / newParentScale.x, 1 / newParentScale.y};
            // The product of the scales matters for its sign: leaving a parent mirrored in x turns
            // the axis to (-1, 0), and the factor -1 turns it back, so the mirroring is not taken
            // for a half turn.
            const Vec2 turn = (newParent.Inverse() * oldParent).xAxis * (oldParentScale.x * newParentScale.x);
            _placement.rotation += std::atan2(turn.y, turn.x) / Radians(1);
        }
        // Anchors are fractions of the parent: a node stretched over a width of 100 needs a
        // sizeDelta of -200 to stay 100 wide under a parent of 300.
        SetSize(size);
        SetLocalPosition(newParent.Inverse().Point(before.origin));
    }
    Layout::Invalidate(*this);
    RefreshActiveInTree();
}

// Takes the node out of its parent's list and hands over ownership; dropping the result destroys
// the node. _parent still names the old parent, which SetSiblingIndex relies on to put the node
// back.
std::unique_ptr<Node> Node::Detach() {
    if (!_parent->_layoutControllers.empty()) Layout::Invalidate(*_parent);
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Node::NotifyDestroyed() {
    // Hiding comes first, so hooks for that run, and coroutines stop, before any OnDestroy.
    SetActive(false);
    // By handle and from a copy: a hook may take nodes out of the subtree to save them.
    const std::vector<Component*> components = ComponentsInSubtree(true);
    for (const Handle<Component>& component : std::vector<Handle<Component>>(components.begin(), components.end())) {
        if (component && component->_isCreated && component->_node->IsWithin(this)) {
            Guarded([&] { component->OnDestroy(); });
        }
    }
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// A node counts as within itself, which also lets SetParent refuse a node as its own parent.
bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    // The index is the final place: moving A to 2 in A B C D leaves B C D, and inserting at 2
    // gives B C A D.
    _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        Node* found = nullptr;
        if (child->_name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
        // Without a match the full path is tried further down, even below a child whose name
        // fitted, since another fitting node may lie deeper.
        if (found || (found = child->Find(path))) return found;
    }
    return nullptr;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* added = _components.emplace_back(std::move(component)).get();
    added->_node = this;
    if (auto* controller = dynamic_cast<LayoutController*>(added)) {
        _layoutControllers.push_back(controller);
        Layout::Invalidate(*this);
    }
    // Comes last, when the component knows its node and any layout controller is listed.
    added->FollowNode();
    return added;
}

// Lists a node's components before those of its children. The starting node is included even when
// it is hidden itself; only the children are tested.
std::vector<Component*> Node::ComponentsInSubtree(bool includeHidden) const {
    std::vector<Component*> found;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node._components) found.push_back(component.get());
        for (const auto& child : node._children) {
            if (includeHidden || child->_isActiveSelf) self(self, *child);
        }
    };
    gather(gather, *this);
    return found;
}
