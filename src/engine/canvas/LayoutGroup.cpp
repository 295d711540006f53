/*
 * Sizes and places children in rows, columns or grids. Arrange first fits the group itself, then
 * measures the children as one block, aligns it in the inner rectangle and leaves the rest to the
 * subclass's Place. Line layouts measure children at their current sizes, so SizeChildren has to
 * come before Arrange for its sizes to count.
 */
#include "engine/canvas/LayoutGroup.h"

REGISTER_COMPONENT(LayoutGroup, Component, _spacing, _padding, _alignment, _fit, _minSize, _shrink)
REGISTER_COMPONENT(LineLayout, LayoutGroup, _stretch, _share)
REGISTER_COMPONENT(Row, LineLayout)
REGISTER_COMPONENT(Column, LineLayout)
REGISTER_COMPONENT(Grid, LayoutGroup, _cell, _columns)

Vec2 LayoutGroup::PreferredSize() const {
    return ContentSize(ArrangedChildren()) + Vec2{_padding.left + _padding.right, _padding.top + _padding.bottom};
}

void LayoutGroup::Arrange() {
    if (_fit != Fit::None) {
        Vec2 size = GetNode()->Size();
        const Vec2 preferred = PreferredSize();
        // The tests are crossed: a mode that is neither None, Width nor Height fits both
        // directions.
        if (_fit != Fit::Height) size.x = std::max(preferred.x, _minSize.x);
        if (_fit != Fit::Width) size.y = std::max(preferred.y, _minSize.y);
        GetNode()->SetSize(size);
    }
    if (_shrink && GetNode()->Size().x > 0) {
        // A group 500 wide in a parent 400 wide is scaled to 0.8; the clamp keeps it from growing.
        GetNode()->SetLocalScale(Vec2::All(Clamp01(GetNode()->Parent()->Size().x / GetNode()->Size().x)));
    }
    const std::vector<Node*> children = ArrangedChildren();
    Place(children, Aligned(ContentSize(children), InnerRect()));
}

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
    std::vector<Node*> children = GetNode()->Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf() || child->IgnoresLayout(); });
    return children;
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& area) const {
    const int index = static_cast<int>(_alignment);
    // The alignment counts through three columns and three rows from the top left, with y upwards.
    // Index 5 gives {1, 0.5}: the right edge, halfway up.
    const Vec2 min = area.min + (area.Size() - size) * Vec2{index % 3 / 2.f, 1 - index / 3 / 2.f};
    return {min, min + size};
}

void LayoutGroup::MoveInto(Node& child, const Rect& cell) {
    // The position is that of the pivot: a cell from 20 to 120 with pivot 0.5 puts the child at
    // 70.
    child.SetLocalPosition(cell.min + cell.Size() * child.Pivot());
}

void LineLayout::SizeChildren() {
    if (!_stretch && !_share) return;
    const std::vector<Node*> children = ArrangedChildren();
    const Vec2 room = InnerRect().Size();
    for (Node* child : children) {
        Vec2 size = child->Size();
        if (_stretch) size[1 - _axis] = room[1 - _axis];
        // Three children with spacing 10 in a room of 320 get 330 / 3 - 10 = 100 each, which with
        // two gaps fills it.
        if (_share) size[_axis] = (room[_axis] + _spacing[_axis]) / children.size() - _spacing[_axis];
        child->SetSize(size);
    }
}

Vec2 LineLayout::ContentSize(const std::vector<Node*>& children) const {
    Vec2 content;
    for (const Node* child : children) {
        const Vec2 size = child->Size();
        content[_axis] += size[_axis] + (child == children.front() ? 0 : _spacing[_axis]);
        content[1 - _axis] = std::max(content[1 - _axis], size[1 - _axis]);
    }
    return content;
}

void LineLayout::Place(const std::vector<Node*>& children, const Rect& block) const {
    float offset = 0;
    for (Node* child : children) {
        const Vec2 size = child->Size();
        Rect slot = block;
        // Rows run right from the left edge, columns down from the top. Across the axis the slot
        // keeps the block's full size, within which the child is aligned.
        slot.min[_axis] = _axis == 0 ? block.min.x + offset : block.max.y - offset - size.y;
        slot.max[_axis] = slot.min[_axis] + size[_axis];
        MoveInto(*child, Aligned(size, slot));
        offset += size[_axis] + _spacing[_axis];
    }
}

void Grid::SizeChildren() {
    for (Node* child : ArrangedChildren()) child->SetSize(_cell);
}

Vec2 Grid::ContentSize(const std::vector<Node*>& children) const {
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    // Rows round up: 7 children in 3 columns take 9 / 3 = 3. Zero is handled apart, as SizeOf
    // would return a negative spacing.
    return count == 0 ? Vec2{} : SizeOf(std::min(count, columns), (count + columns - 1) / columns);
}

void Grid::Place(const std::vector<Node*>& children, const Rect& block) const {
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    const Vec2 pitch = _cell + _spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Each row is aligned by itself, so the single child in the third row of those 7 can sit
        // centred.
        const float left = Aligned(SizeOf(std::min(columns, count - row * columns), 1), block).min.x;
        const Vec2 min{left + i % columns * pitch.x, block.max.y - row * pitch.y - _cell.y};
        MoveInto(*children[i], {min, min + _cell});
    }
}

int Grid::ColumnCount() const {
    if (_columns > 0) return _columns;
    // Width 320, cells of 100 and spacing 10 give 330.5 / 110, so 3 columns. The half absorbs
    // rounding errors, and the minimum of 1 keeps the divisions by the column count valid.
    return std::max(1, static_cast<int>((InnerRect().Width() + _spacing.x + 0.5f) / (_cell.x + _spacing.x)));
}

Vec2 Grid::SizeOf(int columns, int rows) const {
    return (_cell + _spacing) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - _spacing;
}
