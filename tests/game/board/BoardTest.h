#pragma once

#include "engine/core/Vec2Int.h"
#include "game/board/MergeBoard.h"
#include "tests/support/GameTest.h"

// A running stage whose board is laid out and read back as text. Rows go from the bottom up, parted by '/': 'F' and 'D'
// are the spawners, '1' to '6' food, 'a' to 'e' drinks, '$' a coin and '.' an empty cell.
class BoardTest : public GameTest {
protected:
    static constexpr int MAIN_STAGE = 20150;  // Ends by customers, so that waiting does not end it.
    static constexpr int SEASON_STAGE = 70101;

    void StartStage(int stageIndex = MAIN_STAGE);
    void EnterStage(int stageIndex);

    static MergeBoard& Board();
    void Lay(std::string_view picture);

    // Without the empty cells and rows at the ends.
    static std::string Picture();

    // The cells that the drag guide lights, as "x,y x,y" in board order.
    static std::string LitCells();

    // The screen point of a cell's centre; cells outside the grid have one too.
    static Vec2 At(int x, int y = 0);

    // Once all has come to rest, every shown unit waits at the centre of its own cell.
    void ExpectSettled();
};
