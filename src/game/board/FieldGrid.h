#pragma once

#include "engine/core/Vec2Int.h"
#include "engine/scene/Component.h"

// A grid of cells centred on a node, (0, 0) at the bottom left. Nothing is cached, so a change of the row count moves
// every cell at once.
class FieldGrid : public Component {
    COMPONENT(FieldGrid)

public:
    bool IsEnableIndex(int x, int y) const { return x >= 0 && x < COUNT_X && y >= 0 && y < COUNT_Y; }
    bool IsEnableIndex(Vec2Int index) const { return IsEnableIndex(index.x, index.y); }

    // The centre of a cell, from the centre of the grid and in the world.
    Vec2 GetGridLocalPos(int x, int y) const;
    Vec2 GetGridPos(int x, int y) const;

    // From the centre of cell (0, 0) to the centre of the grid.
    Vec2 GetGridCenter() const;

    // DEFAULT_INDEX outside the grid. A cell owns its left and bottom edges.
    Vec2Int GetGridIndexByWorldPos(Vec2 position) const;

    void Check(std::vector<std::string>& problems) const override;

    Handle<Node> GRID_PARENT;
    int COUNT_X = 0;
    int COUNT_Y = 0;
    float SIZE_X = 1;
    float SIZE_Y = 1;
    Vec2Int DEFAULT_INDEX{-1, 0};
};
