/*
 * Finds the pass of a month or theme, the points and rewards of its steps, and the missions that
 * go with it. A pass keeps its month or theme as text, which is parsed at each comparison; a text
 * that is no number matches nothing. Steps and achievements store only their own amount, so totals
 * are sums over the rows in file order, and reordering the rows changes them.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "engine/core/Strings.h"

namespace {

// Takes two hops, as the pass and the tiles number themes differently: "12" finds the Theme row
// with `Index` 12, and if its `Theme` is 3, the tiles with `Value` 3 are returned.
std::vector<const Table_ThemeList_Data*> TilesOf(const Table_SeasonPassCtrl_Data& pass) {
    const auto index = ParseInt(pass.ConditionValue);
    const Table_Theme_Data* theme = index ? TableManager::Theme->Find(*index) : nullptr;
    if (!theme) return {};
    return RowsWhere(TableManager::ThemeList, [&](auto& tile) { return tile.Value == theme->Theme; });
}

// The chain of achievements: a row's position among these is its step.
std::vector<const Table_SeasonPassMission_Data*> Achievements() {
    return RowsWhere(TableManager::SeasonPassMission,
                     [](auto& row) { return row.Type == E_SeasonPassMissionType::CompleteBread; });
}

// Adds in 64 bits and clamps at the end, so large tables cannot overflow the int. A count of zero
// or less gives 0, and one beyond the list gives the sum of all rows.
template <class Row, class Field>
int SumOfFirst(int64_t count, const std::vector<const Row*>& rows, Field Row::* field) {
    int64_t sum = 0;
    for (int64_t i = 0; i < std::min<int64_t>(count, std::ssize(rows)); ++i) sum += rows[i]->*field;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Only a package passes its icon on. A type that is neither package nor item gives the empty
// reward.
RewardInfo RewardOf(E_RewardType type, int id, int value, const std::string& icon) {
    if (type == E_RewardType::Package) return {id, icon, value};
    return type == E_RewardType::Item ? RewardInfo(id, value) : RewardInfo(0, 0);
}

}  // namespace

const Table_ThemeList_Data* TableUtil::GetThemeList(const Table_SeasonPassCtrl_Data* pass) {
    if (!pass) return nullptr;
    const auto tiles = TilesOf(*pass);
    return tiles.empty() ? nullptr : tiles.front();
}

const Table_SeasonPassCtrl_Data* TableUtil::GetSeasonPassCtrlData(int value, E_SeasonCondition condition) {
    // Without this, None would find passes that have no condition set.
    if (condition == E_SeasonCondition::None || !IsEnumMember(condition)) return nullptr;
    return FirstRow(TableManager::SeasonPassCtrl,
                    [&](auto& row) { return row.Condition == condition && ParseInt(row.ConditionValue) == value; });
}

OrderedMap<int, const Table_SeasonPassCtrl_Data*> TableUtil::GetSeasonPassCtrlData(E_SeasonCondition condition) {
    OrderedMap<int, const Table_SeasonPassCtrl_Data*> passes;
    for (const Table_SeasonPassCtrl_Data& pass : TableManager::SeasonPassCtrl->Rows()) {
        if (pass.Condition != condition) continue;
        for (const Table_ThemeList_Data* tile : TilesOf(pass)) {
            // All tiles of a pass have the same `Value`, so a second tile for its theme is a
            // repeat just as a second pass is. A pass without a tile is left out.
            if (passes.emplace(tile->Value, &pass).second) continue;
            Log::Error("Table SeasonPassCtrl: row {} repeats the theme {}", pass.Index, tile->Value);
            return {};
        }
    }
    return passes;
}

const Table_SeasonPassCtrl_Data* TableUtil::GetSeaonPassCtrData(int value) {
    return FirstRow(TableManager::SeasonPassCtrl, [&](auto& row) { return ParseInt(row.ConditionValue) == value; });
}

std::vector<const Table_SeasonPass_Data*> TableUtil::GetSeasonPassDataList(int group) {
    // Only the first element of `Group` decides. The empty test has to come first, as there would
    // be no element to read.
    return RowsWhere(TableManager::SeasonPass, [&](auto& row) { return !row.Group.empty() && row.Group[0] == group; });
}

// Steps count from 0, hence one row more than `step`: with 10, 20 and 30 points, step 1 needs 30.
// Widening before the addition keeps the largest int from overflowing.
int TableUtil::GetSeasonPassCnt(int group, int step) {
    return SumOfFirst(int64_t{step} + 1, GetSeasonPassDataList(group), &Table_SeasonPass_Data::StepQnt);
}

// The track must be in step order, since the walk stops at the first step out of reach. With steps
// of 10, 20 and 30 and 35 points, the totals are 10, 30 and 60, so two steps pay. Within a step
// the free reward comes before the premium one.
std::vector<RewardInfo> TableUtil::GetPassReceivePossibleList(bool hasPremium, int points,
                                                              const std::vector<const Table_SeasonPass_Data*>& track,
                                                              const IsPassReceivedDelegate& isFreeReceived,
                                                              const IsPassReceivedDelegate& isPremiumReceived) {
    std::vector<RewardInfo> rewards;
    int64_t needed = 0;
    for (const Table_SeasonPass_Data* step : track) {
        // Steps already taken count too, because `points` is compared with the total from the
        // start of the track.
        needed += step->StepQnt;
        if (needed > points) break;
        if (!isFreeReceived(step->Index)) rewards.push_back(GetRewardsFromSeasonPassData(step, false));
        if (hasPremium && !isPremiumReceived(step->Index)) rewards.push_back(GetRewardsFromSeasonPassData(step, true));
    }
    return rewards;
}

RewardInfo TableUtil::GetRewardsFromSeasonPassData(const Table_SeasonPass_Data* step, bool paid) {
    if (!step) return RewardInfo(0, 0);
    return paid ? RewardOf(step->PaidRewardType, step->PaidRewardId, step->PaidRewardValue, step->PaidRewardIcon)
                : RewardOf(step->FreeRewardType, step->FreeRewardId, step->FreeRewardValue, step->FreeRewardIcon);
}

const Table_SeasonPassMission_Data* TableUtil::GetSeasonMissionData(E_SeasonPassMissionType type) {
    return FirstRow(TableManager::SeasonPassMission, [&](auto& row) { return row.Type == type; });
}

const Table_SeasonPassMission_Data* TableUtil::GetSeasonMissionData(E_SeasonPassMissionType type, int value) {
    return FirstRow(TableManager::SeasonPassMission,
                    [&](auto& row) { return row.Type == type && row.Value1 == value; });
}

std::vector<E_SeasonPassMissionType> TableUtil::GetRandSeasonMission(int count) {
    std::vector<E_SeasonPassMissionType> kinds;
    for (const Table_SeasonPassMission_Data& row : TableManager::SeasonPassMission->Rows()) {
        // Daily kinds are those numbered after CompleteBread, so the enum's order matters: a kind
        // added behind it joins the draw.
        const bool isDaily = row.Type > E_SeasonPassMissionType::CompleteBread;
        // A kind can have several rows that differ in `Value1`. Listing it once keeps it from
        // being drawn twice or more often than others.
        if (isDaily && std::ranges::count(kinds, row.Type) == 0) kinds.push_back(row.Type);
    }
    return count >= std::ssize(kinds) ? kinds : DrawFrom(kinds, count);
}

const Table_SeasonPassMission_Data* TableUtil::GetMainSeasonMissionData(int step) {
    const auto chain = Achievements();
    // The empty test also guards the clamp, whose upper bound would be -1, below its lower one. In
    // a chain of five, step 9 gives the last achievement and step -2 the first.
    return chain.empty() ? nullptr : chain[std::clamp(step, 0, static_cast<int>(chain.size()) - 1)];
}

// Takes `step` rows, not one more as GetSeasonPassCnt does, so the current target is left out:
// with targets 5, 10 and 15, step 2 gives 15 and step 0 gives 0.
int TableUtil::GetMainSeasonMissionAchieve(int step) {
    return SumOfFirst(step, Achievements(), &Table_SeasonPassMission_Data::Value1);
}
