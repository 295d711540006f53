#pragma once

#include "engine/canvas/Text.h"

// Where content sits in a larger rectangle.
NAMED_ENUM(Alignment, uint8_t, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Places its node's shown children in sibling order. Children keep their own sizes unless the group says otherwise.
class LayoutGroup : public Component, public LayoutController {
    COMPONENT(LayoutGroup)

public:
    // What the children and the padding need.
    Vec2 PreferredSize() const;

    void Arrange() override;

protected:
    // The size of the block that the children make.
    virtual Vec2 ContentSize(const std::vector<Node*>& children) const = 0;
    virtual void Place(const std::vector<Node*>& children, const Rect& block) const = 0;

    std::vector<Node*> ArrangedChildren() const;
    Rect InnerRect() const { return GetNode()->LocalRect().Inset(_padding); }

    // A rectangle of this size, aligned inside `area`.
    Rect Aligned(Vec2 size, const Rect& area) const;
    static void MoveInto(Node& child, const Rect& cell);

    Vec2 _spacing;

private:
    Insets _padding;
    Alignment _alignment = Alignment::Center;
    Fit _fit = Fit::None;
    Vec2 _minSize;         // Limits a fitted size.
    bool _shrink = false;  // Scales the group down when it is wider than its parent.
};

// Children in a line. `stretch` gives them the group's full breadth, and `share` equal parts of its length.
class LineLayout : public LayoutGroup {
    COMPONENT(LineLayout)

public:
    void SizeChildren() override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

    Vec2 ContentSize(const std::vector<Node*>& children) const override;
    void Place(const std::vector<Node*>& children, const Rect& block) const override;

private:
    int _axis;
    bool _stretch = false;
    bool _share = false;
};

// From left to right.
class Row : public LineLayout {
    COMPONENT(Row)

public:
    Row() : LineLayout(0) {}
};

// From top to bottom.
class Column : public LineLayout {
    COMPONENT(Column)

public:
    Column() : LineLayout(1) {}
};

// Children in cells of one size, row by row. Without `columns`, as many as fit. A short last row follows the alignment.
class Grid : public LayoutGroup {
    COMPONENT(Grid)

public:
    void SizeChildren() override;

protected:
    Vec2 ContentSize(const std::vector<Node*>& children) const override;
    void Place(const std::vector<Node*>& children, const Rect& block) const override;

private:
    int ColumnCount() const;
    Vec2 SizeOf(int columns, int rows) const;

    Vec2 _cell{100, 100};
    int _columns = 0;
};
