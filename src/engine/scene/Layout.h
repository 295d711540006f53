#pragma once

class Node;

// Implemented by components that size their own node or arrange its children.
class LayoutController {
public:
    // Before the children are laid out: hand sizes down to them.
    virtual void SizeChildren() {}

    // After the children know their sizes: take one's own, and place them.
    virtual void Arrange() = 0;

protected:
    ~LayoutController() = default;
};

// Lays out again only the subtrees in which something changed, and only when a result is read or drawn.
class Layout {
public:
    // The node's size, visibility, parent or content changed.
    static void Invalidate(Node& node);

    static void Flush() {
        if (_isPending) FlushPending();
    }

    // Lays out a subtree now, even a hidden one.
    static void Rebuild(Node& root);

private:
    static void FlushPending();
    static void RebuildSubtree(Node& node);

    static inline bool _isPending = false;
    static inline bool _isRebuilding = false;
};
