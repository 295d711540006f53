#pragma once

#include <vector>

struct Table_SeasonPass_Data;

// The steps of one pass, in order.
using PassTrack = std::vector<const Table_SeasonPass_Data*>;
