/*
 * Sorts a theme's upgrade groups for display by giving each group one integer key. Rows are first
 * gathered per group in file order, which must hold until the keys are made, because a level is
 * used as a position in that list.
 */
#include "data/queries/UpgradeOrder.h"

#include <algorithm>
#include <set>

#include "data/TableManager.h"

namespace {

using Levels = std::vector<const Table_Upgrade_Data*>;

int SortKey(const Levels& levels, int level, int stageNo) {
    constexpr int COMPLETE = INT32_MAX;
    constexpr int LOCKED = INT32_MAX - 2;
    if (level >= std::ssize(levels) - 1) return COMPLETE;
    // With three rows, level 0 looks at the second row and level 2 is complete; a negative level
    // looks at the first.
    const Table_Upgrade_Data& next = *levels[std::max(level + 1, 0)];

    // A level can be bought at its `ConStage`, but it moves up the list only after that stage.
    return stageNo <= next.ConStage ? LOCKED : next.CoinPrice;
}

}  // namespace

OrderedMap<int, Levels> UpgradesInDisplayOrder(int theme, int stageNo, const std::function<int(int)>& levelOf) {
    OrderedMap<int, Levels> groups;
    for (const Table_Upgrade_Data& row : TableManager::Upgrade->Rows()) {
        if (row.Theme == theme) groups[row.Group].push_back(&row);
    }

    // Groups with equal keys fall back to the smaller group number.
    std::set<std::pair<int, int>> order;
    for (const auto& [group, levels] : groups) order.emplace(SortKey(levels, levelOf(group), stageNo), group);

    OrderedMap<int, Levels> sorted;
    for (const auto& [key, group] : order) {
        Levels& levels = sorted.emplace(group, std::move(groups[group])).first->second;
        std::ranges::stable_sort(levels, {}, &Table_Upgrade_Data::CoinPrice);
    }
    return sorted;
}
