#pragma once

#include "data/tables/Records.h"

// One side of a step of a pass: the free or the premium reward.
struct PassReward {
    E_RewardType Type;
    std::string Icon;
    int Id;
    int Value;

    static PassReward Of(const Table_SeasonPass_Data& row, bool premium);

    // A unit for the season board, in place of goods.
    bool IsUnit() const { return Type == E_RewardType::MergeFood || Type == E_RewardType::MergeCoin; }

    // Null outside a stage.
    const Table_Merge_Data* FindUnit() const;
};
