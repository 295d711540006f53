/*
 * Keeps the day's missions in one ordered map, where the all-clear mission sits beside the drawn
 * ones. SetNewMission fills the map when it is empty, SaveMission adds progress, and taking a
 * reward goes through MarkRewarded, which only sets a flag. Rewards taken as a list need two
 * calls, ReceiveRewards and then SaveMission with that list; a single one is marked and saved by
 * ReceiveReward.
 */
#include "userdata/UserData_Mission.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Action.h"
#include "engine/core/Random.h"
#include "userdata/MissionRules.h"

namespace {

// Lives in the same map as the others, so code that means the drawn missions has to skip it.
constexpr E_MissionType ALL_CLEAR = E_MissionType::MissionAllClear;

}  // namespace

void UserData_Mission::SaveMission(E_MissionType type, int add) {
    MissionData* mission = MissionRules::FindOpen(_data.Mission, type);
    if (!mission) return;
    MissionRules::Advance(*mission, add);
    Save();
}

bool UserData_Mission::CheckMissionClear(E_MissionType type) const {
    return MissionRules::IsCleared(_data.Mission.TryGet(type), TableUtil::GetDailiyMissionData(type));
}

bool UserData_Mission::CheckMissionRewarded(E_MissionType type) const {
    const MissionData* mission = _data.Mission.TryGet(type);
    return mission && mission->isreward;
}

bool UserData_Mission::CheckAllMissionClear() const {
    for (const auto& [type, mission] : _data.Mission) {
        // Asks for cleared, not rewarded: the drawn missions' own rewards may still be waiting.
        if (type != ALL_CLEAR && !CheckMissionClear(type)) return false;
    }
    return !CheckMissionRewarded(ALL_CLEAR);
}

std::vector<E_MissionType> UserData_Mission::GetMissionClear() const {
    std::vector<E_MissionType> cleared;
    for (const auto& [type, mission] : _data.Mission) {
        if (CheckMissionClear(type)) cleared.push_back(type);
    }
    return cleared;
}

bool UserData_Mission::CheckRemainReward() const {
    return std::ranges::any_of(GetMissionClear(),
                               [this](E_MissionType type) { return type != ALL_CLEAR && !CheckMissionRewarded(type); });
}

int UserData_Mission::GetClearMissionCount() const {
    return MissionRules::CountRewarded(_data.Mission);
}

std::vector<E_MissionType> UserData_Mission::MarkRewarded(const std::vector<E_MissionType>& types) {
    std::vector<E_MissionType> marked;
    for (E_MissionType type : types) {
        // FindOpen passes over missions whose reward is taken, so a type listed twice is marked
        // once.
        if (MissionData* mission = MissionRules::FindOpen(_data.Mission, type)) {
            mission->isreward = true;
            marked.push_back(type);
        }
    }
    return marked;
}

void UserData_Mission::ReceiveRewards(const std::vector<E_MissionType>& types, RewardsCallback onDone) {
    const std::vector<E_MissionType> marked = MarkRewarded(types);
    // Asked after marking, so that a list that includes the all-clear mission no longer reports it
    // as there to take.
    Invoke(onDone, !marked.empty(), !marked.empty() && CheckAllMissionClear(), marked);
}

void UserData_Mission::SaveMission(const std::vector<E_MissionType>& types) {
    // After ReceiveRewards these are marked already and get skipped. The call is then needed for
    // its save and its red dot.
    MarkRewarded(types);
    SaveAndRefresh(E_ReddotType::DailyMission);
}

void UserData_Mission::ReceiveReward(E_MissionType type, RewardCallback onDone) {
    const bool success = !MarkRewarded({type}).empty();
    // The callback runs before the save, so changes it makes to this record are saved with it.
    Invoke(onDone, success, success && CheckAllMissionClear(), type);
    if (success) SaveAndRefresh(E_ReddotType::DailyMission);
}

void UserData_Mission::SetNewMission() {
    if (!_data.Mission.empty()) return;
    SaveNewMission(TableUtil::GetRandDailyMission(MissionRules::MISSIONS_PER_DAY));
    UpdateMissionRefreshCnt(true);
}

void UserData_Mission::SaveNewMission(const std::vector<E_MissionType>& types) {
    MissionRules::Add(_data.Mission, types);
    // Added last, which puts it below the drawn missions.
    MissionRules::Add(_data.Mission, {ALL_CLEAR});
    Save();
}

void UserData_Mission::ReAssignMission(E_MissionType type) {
    std::vector<E_MissionType> candidates = EnumValues<E_MissionType>();
    std::erase_if(candidates, [&](E_MissionType other) {
        // The mission being replaced stays among the candidates, while the others of the day are
        // left out so that none appears twice.
        return other == ALL_CLEAR || (other != type && _data.Mission.contains(other));
    });
    if (candidates.empty()) {
        _data.Mission.erase(type);
    } else {
        const E_MissionType drawn = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        // Replace keeps the position and starts with an empty record, so progress is lost even if
        // the same type is drawn. If `type` wasn't there, the new one goes to the end.
        if (!_data.Mission.Replace(type, drawn, {})) _data.Mission.emplace(drawn, {});
    }
    Save();
}

void UserData_Mission::ResetMission(std::function<void(bool)> onDone) {
    _data.Mission.clear();
    // Also saves the emptied map. No missions are drawn here; that waits for SetNewMission.
    UpdateMissionRefreshCnt(true);
    Invoke(onDone, true);
}

void UserData_Mission::UpdateMissionRefreshCnt(bool reset) {
    _data.DailyMissionAdRefreshCnt = reset ? 0 : AddCounts(_data.DailyMissionAdRefreshCnt, 1);
    Save();
}

void UserData_Mission::UpdateRouletteCnt(bool reset) {
    _data.RouletteCnt = reset ? 0 : AddCounts(_data.RouletteCnt, 1);
    SaveAndRefresh(E_ReddotType::Roulette);
}

bool UserData_Mission::IsRouletteSpinPossible() const {
    // With a limit of 5, counts 0 to 4 allow a spin. UpdateRouletteCnt doesn't check this itself.
    return _data.RouletteCnt < TableManager::Config_Setting->RouletteAd;
}
