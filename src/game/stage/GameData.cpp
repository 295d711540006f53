/*
 * Turns a stage row into lookups: unit groups by merge type, upgrade values by buff type, and two
 * queues of continue offers. ResetData fills all three; it rebuilds the unit groups only when the
 * theme changes, but the upgrades and offers on every call. The getters only read, and fall back
 * to an empty result or the caller's default.
 */
#include "game/stage/GameData.h"

#include <algorithm>

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "userdata/UserDataManager.h"

// SetNextData takes rows from the front, so they must be in order of ContCnt; the stable sort
// keeps the table's order among rows that share a count.
void GameData::ContinueDataGroup::Reset(std::vector<const Table_Continue_Data*> rows) {
    std::ranges::stable_sort(rows, {}, &Table_Continue_Data::ContCnt);
    _queue.assign(rows.begin(), rows.end());
    _cnt = 1;
    Current_Free = Current_Pay = nullptr;
    SetNextData();
}

// With rows counted 1, 1 and 2, the first call takes both rows of 1, the second takes the row of
// 2, and a third finds the queue empty and keeps that offer. A count that has no rows, while later
// ones remain, leaves both offers null for that round.
void GameData::ContinueDataGroup::SetNextData() {
    if (_queue.empty()) return;

    Current_Free = Current_Pay = nullptr;
    for (; !_queue.empty() && _queue.front()->ContCnt == _cnt; _queue.pop_front()) {
        const Table_Shop_Data* product = TableManager::Shop->Find(_queue.front()->ShopId);
        if (product && product->BuyType == E_Buy_Type::IAD) Current_Free = _queue.front();
        if (product && product->BuyType == E_Buy_Type::Gem) Current_Pay = _queue.front();
    }
    ++_cnt;
}

void GameData::ResetData(const Table_Stage_Data* stage) {
    if (!stage) return;

    if (stage->Theme != _currentThemeIndex) {
        _currentThemeIndex = stage->Theme;
        LoadUnitGroups();
    }
    // Comes after the theme is set, because upgrades are looked up by _currentThemeIndex.
    RefreshUpgradeData();

    std::vector<const Table_Continue_Data*> endOffers, failOffers;
    for (const Table_Continue_Data& offer : TableManager::Continue->Rows()) {
        if (offer.EndType == stage->EndType) endOffers.push_back(&offer);
        if (offer.FailType == stage->FailType) failOffers.push_back(&offer);
    }
    EndContinueData.Reset(std::move(endOffers));
    FailContinueData.Reset(std::move(failOffers));
}

void GameData::LoadUnitGroups() {
    _mergeDataGroups.clear();
    const Table_Theme_Data* theme = TableManager::Theme->Find(_currentThemeIndex);
    if (!theme) return;

    for (const int id : theme->MergeId) {
        UnitDataGroup group{id, TableUtil::Merge_GetDataGroup(id)};
        // The type is read from the first entry below, so an empty group cannot be listed.
        if (group.Data.empty()) continue;

        for (const auto& [level, unit] : group.Data) group.MaxLevel = std::max(group.MaxLevel, level);
        const E_MergeType type = group.Data.front().second->Type;
        // The first group of a type wins; a later one is logged and dropped.
        if (!_mergeDataGroups.emplace(type, std::move(group)).second)
            Log::Error("Theme {} has a second merge group of type {}: {}", _currentThemeIndex, type, id);
    }
}

void GameData::RefreshUpgradeData() {
    _upgradeValues.clear();
    for (const E_BuffType type : EnumValues<E_BuffType>()) {
        if (type == E_BuffType::None) continue;

        UpgradeVal value;
        // The player's own value comes first, then the row with Sort 0 as the base. With neither,
        // the type stays out of the map and GetUpgrade returns the caller's default.
        if (UserDataManager::Inst->TryGetUpgradeValue(_currentThemeIndex, type, value.LastValue, value.NewAddedValue)) {
            _upgradeValues[type] = value;
            continue;
        }
        const auto levels = TableUtil::GetThemeUpgradeDatas(type, _currentThemeIndex);
        const auto base = std::ranges::find(levels, 0, &Table_Upgrade_Data::Sort);
        if (base != levels.end()) _upgradeValues[type] = {ParseFloat((*base)->Value1).value_or(0), 0};
    }
}

const GameData::UnitDataGroup* GameData::FindGroup(E_MergeType type) const {
    return _mergeDataGroups.TryGet(type);
}

int GameData::GetUnitTypeGroupID(E_MergeType type) const {
    const UnitDataGroup* group = FindGroup(type);
    return group ? group->ID : 0;
}

int GameData::GetUnitMaxLevel(E_MergeType type) const {
    const UnitDataGroup* group = FindGroup(type);
    return group ? group->MaxLevel : 0;
}

E_MergeType GameData::GetDefaultUnitType() const {
    return _mergeDataGroups.empty() ? E_MergeType::None : _mergeDataGroups.front().first;
}

const Table_Merge_Data* GameData::GetUnitData(E_MergeType type, int level) const {
    const UnitDataGroup* group = FindGroup(type);
    return group && group->Data.contains(level) ? group->Data.at(level) : nullptr;
}

// Above the top level there is no entry, so the result is null.
const Table_Merge_Data* GameData::GetNextUnitData(const Table_Merge_Data* unit) const {
    return unit ? GetUnitData(unit->Type, unit->Level + 1) : nullptr;
}

GameData::UpgradeVal GameData::GetUpgrade(E_BuffType type, float defaultValue) const {
    if (const auto found = _upgradeValues.find(type); found != _upgradeValues.end()) return found->second;
    Log::Warning("[Upgrade] No Data found : {0}, {1}", _currentThemeIndex, type);
    return {defaultValue, 0};
}

// A LastValue of 10 with a NewAddedValue of 5 gives 15 here, and 10 from GetUpgradeValueOnStart.
float GameData::GetUpgradeValue(E_BuffType type, float defaultValue) const {
    const UpgradeVal value = GetUpgrade(type, defaultValue);
    return value.LastValue + value.NewAddedValue;
}

float GameData::GetUpgradeValueOnStart(E_BuffType type, float defaultValue) const {
    return GetUpgrade(type, defaultValue).LastValue;
}

bool GameData::IsUpgradeAddedValueExist(E_BuffType type) const {
    float addedValue = 0;
    return IsUpgradeAddedValueExist(type, addedValue);
}

// Looks in the map directly, so a type without data gives 0 and false and logs no warning.
bool GameData::IsUpgradeAddedValueExist(E_BuffType type, float& addedValue) const {
    const auto found = _upgradeValues.find(type);
    addedValue = found == _upgradeValues.end() ? 0 : found->second.NewAddedValue;
    return addedValue > 0;
}
