#pragma once

#include <functional>
#include <optional>

#include "data/RewardInfo.h"
#include "engine/core/DateTime.h"
#include "userdata/PassTrack.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Season.h"

struct Table_Merge_Data;
struct Table_SeasonPassCtrl_Data;

// The season being played: its board, machines, orders, refrigerator and recipes, so that it resumes exactly where it
// was left, and its pass and missions. Queries give copies, since a reset replaces the whole record.
class UserData_Season : public UserDataBase<UserJson_Season> {
public:
    using OnRefrideratorChangeDelegate = std::function<void(E_CookLevel level, int unitIndex)>;
    using RewardCallback = std::function<void(bool success, E_SeasonPassMissionType type)>;

    // ---- Beginning and end

    // Entering another theme than the stored one starts afresh, with a gift of energy.
    void OnSeasonGameEnter(int theme);
    int GetCurrentTheme() const { return _data.Theme; }
    // Whether today lies outside the stored theme's term.
    bool IsPlayingSeasonFinished(int& lastTheme) const;
    // Also drops the season's upgrades and pass points.
    void ResetAll();

    // ---- Board, machines and orders

    // `unit` is the Merge row of what lies on the cell; null empties it.
    void SaveBoardStatus(int x, int y, const Table_Merge_Data* unit);
    std::optional<UD_SeasonBoard> GetTargetBoardStatus(int cellIdentifier) const;
    std::vector<UD_SeasonBoard> GetSeasonBoardStatus() const;

    void SaveCookStatus(UD_SeasonCook cook);
    void RemoveCookStatus(int machineIdentifier);
    std::optional<UD_SeasonCook> GetTargetCookData(int machineIdentifier) const;
    std::vector<UD_SeasonCook> GetSeasonCookStatus() const;

    // The position of that place's order, or -1.
    int GetTargetSeasonOrderIdx(int areaIndex) const;
    void SaveOrderStatus(UD_SeasonOrder order);
    void RemoveOrder(int areaIndex);
    std::vector<UD_SeasonOrder> GetSeasonOrderStatus() const { return _data.OrderStatus; }

    // ---- Refrigerator, with a compartment per cook level

    UD_Refrigerator GetRefrigeratorData(E_CookLevel level);
    OrderedMap<E_CookLevel, UD_Refrigerator> GetAllRefrigeratorData() const;
    // False when it is full.
    bool AddRefrigeratorUnit(E_CookLevel level, int unitIndex);
    // False unless the slot holds that very unit.
    bool RemoveRefrigeratorUnit(E_CookLevel level, int slot, int unitIndex);
    void AddRefrigeratorSlot(E_CookLevel level);

    // ---- Recipes and the merge counter

    int GetRecipeLevel() const { return _data.RecipeLevel; }
    // False unless the level is a new best.
    bool TryAddRecipeLevel(int level);
    void OnRecipeRewardReceived(int level);
    bool IsRecipeRewardReceived(int level) const;
    int MergeCount() const { return _data.MergeCount; }
    void SetMergeCount(int count);

    // ---- Pass. A `rowIndex` is a SeasonPass row. The screen grants a reward, then records the claim here.

    // The pass points.
    int GetMissionCount() const;
    // Adds `value` points; 0 or less clears them. The second argument is ignored.
    void UpdateMissionCount(int value, int = 0);
    // Marks the free side as taken.
    void UpdateMonthReward(int rowIndex);
    void UpdatePremiumReward(int rowIndex);
    bool IsFreeReward(int rowIndex) const;
    bool IsPremiumReward(int rowIndex) const;
    // Raises `MissionClearID`, and says whether it did.
    bool UpdateMissionID(int target);
    // Whether the step is reached, or that side of it already taken.
    bool AbleRewardItem(int rowIndex, int step, bool premium, const PassTrack& track,
                        const Table_SeasonPassCtrl_Data* = nullptr) const;
    std::vector<RewardInfo> GetUnReceivedPassRewards() const;
    void ResetSeasonPass();

    // ---- Missions: three a day, and the CompleteBread chain that lasts the season

    // Draws missions if there are none.
    void SetNewMission();
    void SaveNewMission(const std::vector<E_SeasonPassMissionType>& types);
    // Counts progress.
    void SaveMission(E_SeasonPassMissionType type, int add);
    bool CheckMissionClear(E_SeasonPassMissionType type) const;
    bool CheckAllMissionClear() const;
    // How many have had their reward taken.
    int GetClearMissionCount() const;
    // Marks the reward as taken, without asking whether the mission is cleared; the caller grants it.
    void ReceiveReward(E_SeasonPassMissionType type, RewardCallback onDone);
    void SetAhieve(int add);
    int GetAchieve() const { return _data.Achieve; }
    OrderedMap<E_SeasonPassMissionType, UD_SeasonMission> GetMission() const { return _data.SeasonMission; }
    UD_SeasonMission GetMissionCompleteBread() const { return _data.SeasonMissionCompleteBread; }
    void ResetMission(std::function<void(bool)> onDone = {});

    // ---- Never saved

    // The compartment that last received a unit, on which the refrigerator popup opens once.
    E_CookLevel LastRefrigeratorSaveLevel = E_CookLevel::None;
    // One listener each. These outlive every stage, so Bind them.
    OnRefrideratorChangeDelegate OnRefrigeratorAddEvent;
    OnRefrideratorChangeDelegate OnRefrigeratorRemoveEvent;
    DateTime AutoMergeStartTime;

private:
    UD_Refrigerator& Compartment(E_CookLevel level) { return _data.RefrigeratorData[static_cast<int>(level)]; }
};
