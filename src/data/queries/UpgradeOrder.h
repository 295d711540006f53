#pragma once

#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"

struct Table_Upgrade_Data;

// A theme's upgrade groups as they are listed to a player who is at stage `stageNo` and has reached `levelOf(group)` in
// each: the cheapest next level first, then the locked groups, then the complete ones. The next level is found by its
// position in the file; each group's rows are handed out by coin price, cheapest first, ties in file order.
OrderedMap<int, std::vector<const Table_Upgrade_Data*>> UpgradesInDisplayOrder(int theme, int stageNo,
                                                                               const std::function<int(int)>& levelOf);
