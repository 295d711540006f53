/*
 * Keeps the running season's state of play in the saved record `_data`: a change is made there and
 * then written with Save, while lookups hand back copies. Entering a different theme goes through
 * ResetAll, which blanks the record and leaves the saving to ResetSeasonPass. Board cells,
 * machines and refrigerator slots are found by key, whereas orders sit in a list that is searched
 * by place. Refrigerator listeners are called after the save, so they find the change already
 * made.
 */
#include "userdata/UserData_Season.h"

#include "data/ConfigData.h"
#include "data/TableManager.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "game/board/GameUtil.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/Counting.h"
#include "userdata/GameCalls.h"
#include "userdata/UserDataAnalytics.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Upgrade.h"

// The state of play. The pass and the missions are in UserData_SeasonPass.cpp.

namespace {

// A missing key becomes an empty optional, so that callers can tell it from a stored zero.
template <class T>
std::optional<T> CopyOf(const OrderedMap<int, T>& entries, int key) {
    const T* entry = entries.TryGet(key);
    return entry ? std::optional(*entry) : std::nullopt;
}

template <class T>
std::vector<T> ValuesOf(const OrderedMap<int, T>& entries) {
    std::vector<T> values;
    for (const auto& [key, value] : entries) values.push_back(value);
    return values;
}

}  // namespace

// ---- Beginning and end

void UserData_Season::OnSeasonGameEnter(int theme) {
    if (theme == _data.Theme) return;
    ResetAll();
    UserDataManager::Inst->Goods->AddGoods(E_Item::Energy, TableManager::Config_Setting->MaxEnergy).DisableFlyEffect();
    // Set after ResetAll, which blanks the theme with everything else. Were it set before, the
    // next entry would see a different theme, wipe the progress and give the energy again.
    _data.Theme = theme;
    Save();
}

// `lastTheme` is filled in whatever the answer. A stored theme without a Theme row does not count
// as finished.
bool UserData_Season::IsPlayingSeasonFinished(int& lastTheme) const {
    lastTheme = _data.Theme;
    const Table_Theme_Data* theme = TableManager::Theme->Find(_data.Theme);
    const DateTime now = GameCalls::Now();
    // Month and day make one number that sorts by calendar: 5 March gives 305, 12 November 1112.
    // The year plays no part.
    return theme && !theme->IsInTerm(now.Month() * 100 + now.Day());
}

void UserData_Season::ResetAll() {
    Log::Info("Season Data Reset - Last Theme: {})", _data.Theme);
    // Needs the old theme, so it has to come before the record is blanked.
    UserDataManager::Inst->Upgrade->RemoveThemeUpgrade(_data.Theme);
    _data = {};
    // The points lie in Goods, outside `_data`, so blanking the record does not touch them. This
    // call also saves the blank record.
    ResetSeasonPass();
}

// ---- Board, machines and orders

void UserData_Season::SaveBoardStatus(int x, int y, const Table_Merge_Data* unit) {
    const int cell = GameUtil::MakeMergeUnitIdentifier(x, y);
    if (unit) {
        _data.BoardStatus[cell] = {cell, unit->Index};
    } else if (_data.BoardStatus.erase(cell) == 0) {
        // The cell was already empty, so there is nothing to write.
        return;
    }
    Save();
}

std::optional<UD_SeasonBoard> UserData_Season::GetTargetBoardStatus(int cellIdentifier) const {
    return CopyOf(_data.BoardStatus, cellIdentifier);
}

std::vector<UD_SeasonBoard> UserData_Season::GetSeasonBoardStatus() const {
    return ValuesOf(_data.BoardStatus);
}

void UserData_Season::SaveCookStatus(UD_SeasonCook cook) {
    _data.CookStatus[cook.Identifier] = cook;
    Save();
}

void UserData_Season::RemoveCookStatus(int machineIdentifier) {
    if (_data.CookStatus.erase(machineIdentifier) > 0) Save();
}

std::optional<UD_SeasonCook> UserData_Season::GetTargetCookData(int machineIdentifier) const {
    return CopyOf(_data.CookStatus, machineIdentifier);
}

std::vector<UD_SeasonCook> UserData_Season::GetSeasonCookStatus() const {
    return ValuesOf(_data.CookStatus);
}

// A position holds only until RemoveOrder takes out an earlier entry, which shifts the later ones
// down.
int UserData_Season::GetTargetSeasonOrderIdx(int areaIndex) const {
    const auto order = std::ranges::find(_data.OrderStatus, areaIndex, &UD_SeasonOrder::AreaIndex);
    return order == _data.OrderStatus.end() ? -1 : static_cast<int>(order - _data.OrderStatus.begin());
}

void UserData_Season::SaveOrderStatus(UD_SeasonOrder order) {
    // An order for a known place replaces the old one where it stands; otherwise it goes to the
    // end. This keeps one order per place.
    const int position = GetTargetSeasonOrderIdx(order.AreaIndex);
    (position < 0 ? _data.OrderStatus.emplace_back() : _data.OrderStatus[position]) = std::move(order);
    Save();
}

void UserData_Season::RemoveOrder(int areaIndex) {
    std::erase_if(_data.OrderStatus, [&](const UD_SeasonOrder& order) { return order.AreaIndex == areaIndex; });
    Save();
}

// ---- Refrigerator

UD_Refrigerator UserData_Season::GetRefrigeratorData(E_CookLevel level) {
    return Compartment(level);
}

OrderedMap<E_CookLevel, UD_Refrigerator> UserData_Season::GetAllRefrigeratorData() const {
    OrderedMap<E_CookLevel, UD_Refrigerator> compartments;
    for (const auto& [level, compartment] : _data.RefrigeratorData) {
        compartments.emplace(static_cast<E_CookLevel>(level), compartment);
    }
    return compartments;
}

bool UserData_Season::AddRefrigeratorUnit(E_CookLevel level, int unitIndex) {
    constexpr int PASS_SLOTS = ConfigData::SeasonPassAddInventory;
    const bool hasPass = UserDataManager::Inst->Goods->HasSeasonPass();
    UD_Refrigerator& compartment = Compartment(level);
    // The pass and the purchased slots both add to the default: with 4 by default, 2 from the pass
    // and 1 purchased, the seventh unit fits and the eighth is refused.
    const int givenSlots = TableManager::Config_Setting->SeasonDefaultStorage + (hasPass ? PASS_SLOTS : 0);
    if (std::ssize(compartment.Units) >= AddCounts(givenSlots, compartment.PurchasedSlots)) return false;

    // The lowest PASS_SLOTS numbers are kept for pass holders, so without the pass the search
    // starts above them. The first free number wins: with the pass and slots 0 and 2 in use, the
    // unit goes to 1.
    int slot = hasPass ? 0 : PASS_SLOTS;
    while (compartment.Units.contains(slot)) ++slot;
    compartment.Units[slot] = unitIndex;
    LastRefrigeratorSaveLevel = level;
    Save();
    Invoke(OnRefrigeratorAddEvent, level, unitIndex);
    return true;
}

bool UserData_Season::RemoveRefrigeratorUnit(E_CookLevel level, int slot, int unitIndex) {
    // An empty slot gives an empty optional, which differs from every unit index, so it is refused
    // as well.
    if (CopyOf(Compartment(level).Units, slot) != unitIndex) return false;
    Compartment(level).Units.erase(slot);
    Save();
    Invoke(OnRefrigeratorRemoveEvent, level, unitIndex);
    return true;
}

void UserData_Season::AddRefrigeratorSlot(E_CookLevel level) {
    Increase(Compartment(level).PurchasedSlots);
    Save();
}

// ---- Recipes and the merge counter

bool UserData_Season::TryAddRecipeLevel(int level) {
    // Levels may be skipped: from 3, a 5 is stored, while a 3 or a 2 changes nothing and reports
    // nothing.
    if (level <= _data.RecipeLevel) return false;
    _data.RecipeLevel = level;
    UserDataAnalytics::ReportRecipeLevel(level);
    SaveAndRefresh(E_ReddotType::SeasonRecipe);
    return true;
}

void UserData_Season::OnRecipeRewardReceived(int level) {
    if (IsRecipeRewardReceived(level)) return;
    _data.RewardReceivedRecipeLevels.push_back(level);
    SaveAndRefresh(E_ReddotType::SeasonRecipe);
}

bool UserData_Season::IsRecipeRewardReceived(int level) const {
    return std::ranges::count(_data.RewardReceivedRecipeLevels, level) > 0;
}

void UserData_Season::SetMergeCount(int count) {
    _data.MergeCount = count;
    Save();
}
