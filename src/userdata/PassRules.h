#pragma once

#include <functional>

#include "userdata/PassTrack.h"

// What the monthly, season and theme passes have in common.
namespace PassRules {

// What the monthly and season records store for a reward that is taken.
constexpr int TAKEN_MARK = 10;

// The points of the steps up to and including this one; of only those that `counts`, if given.
int PointsUpTo(int step, const PassTrack& track, const std::function<bool(int rowIndex)>& counts = {});

// Adds to the points held under an item; 0 or less clears them.
void AddOrClearPoints(int pointsItem, int points);

// Grants one side of a step. A missing row is logged, and gives false.
bool Grant(const Table_SeasonPass_Data* row, bool premium);

}  // namespace PassRules
