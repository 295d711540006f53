#pragma once

#include <functional>
#include <vector>

#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Mission.h"

// The day's missions (three drawn ones, and `MissionAllClear` for finishing those) and the day's counts of mission
// swaps and roulette spins. Taking a reward only marks it; the popup grants it.
class UserData_Mission : public UserDataBase<UserJson_Mission> {
public:
    using MissionData = UserJson_Mission::MissionData;
    using RewardCallback = std::function<void(bool success, bool allClear, E_MissionType type)>;
    using RewardsCallback = std::function<void(bool any, bool allClear, const std::vector<E_MissionType>& marked)>;

    // A copy, in the order of the rows on screen.
    OrderedMap<E_MissionType, MissionData> GetMission() const { return _data.Mission; }

    // Counts progress, if that is one of today's missions and its reward is not yet taken.
    void SaveMission(E_MissionType type, int add);
    bool CheckMissionClear(E_MissionType type) const;
    bool CheckMissionRewarded(E_MissionType type) const;
    // Whether the all-clear reward is there to take.
    bool CheckAllMissionClear() const;
    std::vector<E_MissionType> GetMissionClear() const;
    // Whether the reward of a drawn mission is there to take.
    bool CheckRemainReward() const;
    // How many rewards have been taken.
    int GetClearMissionCount() const;

    // Marks without saving: follow with SaveMission of the same list.
    void ReceiveRewards(const std::vector<E_MissionType>& types, RewardsCallback onDone);
    void SaveMission(const std::vector<E_MissionType>& types);
    void ReceiveReward(E_MissionType type, RewardCallback onDone);

    // Draws missions if there are none.
    void SetNewMission();
    void SaveNewMission(const std::vector<E_MissionType>& types);
    // Draws another mission into this one's place. It may be the same again.
    void ReAssignMission(E_MissionType type);
    void ResetMission(std::function<void(bool)> onDone = {});

    // Each counts one more, or starts again from 0.
    void UpdateMissionRefreshCnt(bool reset);
    void UpdateRouletteCnt(bool reset);
    bool IsRouletteSpinPossible() const;

private:
    std::vector<E_MissionType> MarkRewarded(const std::vector<E_MissionType>& types);
};
