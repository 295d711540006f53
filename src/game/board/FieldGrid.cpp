/*
 * Converts between cell indices and world points for a grid centred on GRID_PARENT.
 */
#include "game/board/FieldGrid.h"

REGISTER_COMPONENT(FieldGrid, Component, GRID_PARENT, COUNT_X, COUNT_Y, SIZE_X, SIZE_Y, DEFAULT_INDEX)

Vec2 FieldGrid::GetGridLocalPos(int x, int y) const {
    return Vec2{SIZE_X * x, SIZE_Y * y} - GetGridCenter();
}

Vec2 FieldGrid::GetGridPos(int x, int y) const {
    return GRID_PARENT->Position() + GetGridLocalPos(x, y);
}

Vec2 FieldGrid::GetGridCenter() const {
    // Half the distance between the first and last centres: 5 columns of size 2 give 4, so the
    // centres run from -4 to 4.
    return {SIZE_X * (COUNT_X - 1) / 2, SIZE_Y * (COUNT_Y - 1) / 2};
}

Vec2Int FieldGrid::GetGridIndexByWorldPos(Vec2 position) const {
    // The half cell leads from the centre of cell (0, 0) to its corner. In that grid x = -5 gives
    // 0 and falls in column 0.
    const Vec2 fromCorner = position - GRID_PARENT->Position() + Vec2{SIZE_X, SIZE_Y} / 2 + GetGridCenter();
    // A plain cast would round -0.5 to 0 and take a point left of the grid into column 0; floor
    // gives -1.
    const Vec2Int index{static_cast<int>(std::floor(fromCorner.x / SIZE_X)),
                        static_cast<int>(std::floor(fromCorner.y / SIZE_Y))};
    return IsEnableIndex(index) ? index : DEFAULT_INDEX;
}

void FieldGrid::Check(std::vector<std::string>& problems) const {
    if (COUNT_X <= 0 || SIZE_X <= 0 || SIZE_Y <= 0) problems.emplace_back("a grid needs columns and a cell size");
}
