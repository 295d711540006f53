#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Component;
class LayoutController;

// Where a node's rectangle lies in its parent's. The anchors are fractions of the parent's rectangle from its lower
// left; the pivot is the fraction of the node's own rectangle that it is placed, turned and scaled by. With the
// defaults a node is a plain point, `anchoredPosition` away from its parent's centre.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;  // Added to the span between the anchors.
    float rotation = 0;
    Vec2 scale{1, 1};

    Vec2 PositionIn(const Rect& parent) const {
        return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
    }

    // In the node's own space, the pivot at the origin.
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
        return {-size * pivot, size - size * pivot};
    }

    Affine TransformIn(const Rect& parent) const { return Affine::Of(PositionIn(parent), rotation, scale); }

    // Covers the parent, less the margins.
    void Fill(const Insets& margins);
};

// An object of the scene tree: a name, a place, components and children. World objects and canvas widgets are the same
// kind of node and share world coordinates. The tree owns its nodes; everyone else holds a Handle.
class Node final : public Object {
public:
    enum class Keep { World, Local };

    // A new, shown, empty node. A null parent means the top level, where the current scene owns it.
    static Node* Create(std::string name, Node* parent = nullptr);

    Node(const Node&) = delete;
    ~Node() override;

    // Takes effect, with the whole subtree, at the end of the frame.
    void Destroy();

    // Moves the node to the top level and lets it outlive scene changes.
    void KeepAcrossScenes();

    // A deep copy in its present state, as the last child of `parent`. References that point into the subtree point
    // into the copy.
    Node* Clone(Node* parent);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;

    // Visibility.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInTree() const { return _isActiveInTree; }

    // The tree. Later siblings draw above earlier ones.
    Node* Parent() const;
    void SetParent(Node* parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(index).get(); }
    std::vector<Node*> Children() const;
    bool IsWithin(const Node* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    // The first descendant of this name, depth first, hidden ones included. "A/B" looks for a B anywhere under an A.
    Node* Find(std::string_view path) const;

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // On this node or the nearest ancestor.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

    // On this node and below it, depth first. Subtrees that are switched off count only when asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInSubtree(includeHidden)) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(includeHidden);
        return matches.empty() ? nullptr : matches.front();
    }

    // Place. Whatever reads a position or a size brings pending layout up to date first.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 world);
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { _placement.anchoredPosition = position; }
    float LocalRotation() const { return _placement.rotation; }
    void SetLocalRotation(float degrees) { _placement.rotation = degrees; }
    Vec2 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec2 scale) { _placement.scale = scale; }
    Vec2 WorldScale() const;
    Affine WorldTransform() const;

    // Rectangle.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return _placement.pivot; }
    bool ContainsWorldPoint(Vec2 world) const;
    void FillParent();

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);

    // A layout group leaves such a child where it is.
    bool IgnoresLayout() const { return _ignoresLayout; }

private:
    friend class Component;
    friend class Layout;
    friend class Prefab;
    friend class World;

    Node() = default;

    std::vector<Component*> ComponentsInSubtree(bool includeHidden) const;
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    void RefreshActiveInTree();
    void SpreadActiveInTree(std::vector<Handle<Component>>& affected);
    Node* CopyShape(Node* parent, std::vector<std::pair<Object*, Object*>>& pairs);
    void NotifyDestroyed();
    std::unique_ptr<Node> Detach();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<LayoutController*> _layoutControllers;
    Placement _placement;
    bool _isActiveSelf = true;
    bool _isActiveInTree = false;
    bool _isKeptAcrossScenes = false;
    bool _ignoresLayout = false;
    bool _isLayoutPending = false;
};
