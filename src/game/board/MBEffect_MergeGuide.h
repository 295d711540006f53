#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/board/MergableCombi.h"

class MergeBoard;
class MergeCell;

// Lights the cells of a held unit and of its best partner.
class MBEffect_MergeGuide {
public:
    explicit MBEffect_MergeGuide(MergeBoard& board) : _board(board) {}

    // `hinted` is the pair that the idle hint was showing. It wins over a nearer partner, because the player is
    // probably following it.
    void Run(MergeUnit* unit, const std::optional<MergableCombi>& hinted);
    void Kill();

private:
    void Light(const MergeUnit* unit);

    MergeBoard& _board;
    std::vector<Handle<MergeCell>> _guideCells;
};
