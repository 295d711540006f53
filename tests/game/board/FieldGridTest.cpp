/*
 * Checks which points belong to a grid cell or a rectangle, above all on the edges, where
 * neighbours meet.
 */
#include "game/board/FieldGrid.h"

#include "game/board/FieldRect.h"
#include "tests/engine/support/EngineTest.h"

using FieldGeometryTest = EngineTest;

TEST_F(FieldGeometryTest, CellsOwnTheirLeftAndBottomEdges) {
    const auto* grid =
        Make(R"(<FieldGrid at="0 -4" GRID_PARENT="." COUNT_X="7" COUNT_Y="3"/>)")->GetComponent<FieldGrid>();
    const Vec2Int outside{-1, 0};
    // Seven by three cells of size 1 around (0, -4) reach from -3.5 to 3.5 and from -5.5 to -2.5.
    // The point (0.5, -4) lies 4 and 1.5 from the lower left corner, so its cell is (4, 1).
    const std::pair<Vec2, Vec2Int> cases[] = {
        {{-3.5f, -5.5f}, {0, 0}}, {{3.49f, -2.51f}, {6, 2}}, {{0.5f, -4}, {4, 1}},  {{-3.501f, -4}, outside},
        {{3.5f, -4}, outside},    {{0, -5.6f}, outside},     {{0, -2.5f}, outside},
    };
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(grid->GetGridIndexByWorldPos(point), cell) << point.x << ' ' << point.y;
    }
}

TEST_F(FieldGeometryTest, NeighbouringRectanglesShareNoPoint) {
    const auto* rect = Make(R"(<FieldRect RECT_PARENT="." SIZE_X="2" SIZE_Y="2"/>)")->GetComponent<FieldRect>();
    EXPECT_TRUE(rect->GetIsContainByWorldPos({-1, -1}));
    EXPECT_FALSE(rect->GetIsContainByWorldPos({1, 0}));
    EXPECT_FALSE(rect->GetIsContainByWorldPos({0, 1}));
}
