/*
 * Tracks the season's pass and its missions. The points are the amount of an item in Goods, while
 * the claims, `MissionClearID` and the missions lie in the `_data` shared with the rest of the
 * class. SaveMission adds progress and ReceiveReward marks the reward as taken. ResetMission
 * empties the daily set, which SetNewMission needs before it will draw again.
 */
#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "engine/core/Action.h"
#include "userdata/MissionRules.h"
#include "userdata/PassRules.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Season.h"

// The half of UserData_Season that keeps the pass and the missions.

namespace {

constexpr E_ReddotType MISSION_BADGE = E_ReddotType::SeasonPass_Misson;

}  // namespace

// ---- Pass

int UserData_Season::GetMissionCount() const {
    return UserDataManager::Inst->Goods->GetItem(DefineUtil::ITEMID_SEASONPASSITEM);
}

void UserData_Season::UpdateMissionCount(int value, int) {
    PassRules::AddOrClearPoints(DefineUtil::ITEMID_SEASONPASSITEM, value);
    SaveAndRefresh(MISSION_BADGE);
}

// The presence of a mark is what counts, so marking a row twice does no harm.
void UserData_Season::UpdateMonthReward(int rowIndex) {
    _data.FreeRewardCheck[rowIndex] = PassRules::TAKEN_MARK;
    Save();
}

void UserData_Season::UpdatePremiumReward(int rowIndex) {
    _data.PremiumeRewardCheck[rowIndex] = PassRules::TAKEN_MARK;
    Save();
}

bool UserData_Season::IsFreeReward(int rowIndex) const {
    return CountOf(_data.FreeRewardCheck, rowIndex) > 0;
}

bool UserData_Season::IsPremiumReward(int rowIndex) const {
    return CountOf(_data.PremiumeRewardCheck, rowIndex) > 0;
}

// The ID only rises here; ResetSeasonPass puts it back to 0.
bool UserData_Season::UpdateMissionID(int target) {
    if (target <= _data.MissionClearID) return false;
    _data.MissionClearID = target;
    Save();
    return true;
}

// A taken side stays true even if the points have since dropped, so true alone does not mean that
// a reward is waiting; IsFreeReward and IsPremiumReward tell the two apart. If the step needs 30
// points in total, 30 suffice and 29 do not.
bool UserData_Season::AbleRewardItem(int rowIndex, int step, bool premium, const PassTrack& track,
                                     const Table_SeasonPassCtrl_Data*) const {
    const bool isTaken = premium ? IsPremiumReward(rowIndex) : IsFreeReward(rowIndex);
    return isTaken || GetMissionCount() >= PassRules::PointsUpTo(step, track);
}

// The control row for the stored theme names both the points item and the reward track. Without
// such a row there is nothing to hand out.
std::vector<RewardInfo> UserData_Season::GetUnReceivedPassRewards() const {
    const Table_SeasonPassCtrl_Data* control = TableUtil::GetSeasonPassCtrlData(_data.Theme, E_SeasonCondition::Season);
    if (!control) return {};
    const UserData_Goods& goods = *UserDataManager::Inst->Goods;
    return TableUtil::GetPassReceivePossibleList(
        goods.HasSeasonPass(), goods.GetItem(control->Item), TableUtil::GetSeasonPassDataList(control->Reward),
        [this](int row) { return IsFreeReward(row); }, [this](int row) { return IsPremiumReward(row); });
}

// Points and claims go together: with the claims alone cleared, the old points would open the same
// steps again.
void UserData_Season::ResetSeasonPass() {
    _data.FreeRewardCheck.clear();
    _data.PremiumeRewardCheck.clear();
    _data.MissionClearID = 0;
    _data.MissionCount = 0;
    UserDataManager::Inst->Goods->SetItem(DefineUtil::ITEMID_SEASONPASSITEM, 0);
    Save();
}

// ---- Missions

void UserData_Season::SetNewMission() {
    if (_data.SeasonMission.empty()) SaveNewMission(TableUtil::GetRandSeasonMission(MissionRules::MISSIONS_PER_DAY));
}

void UserData_Season::SaveNewMission(const std::vector<E_SeasonPassMissionType>& types) {
    MissionRules::Add(_data.SeasonMission, types);
    SaveAndRefresh(MISSION_BADGE);
}

void UserData_Season::SaveMission(E_SeasonPassMissionType type, int add) {
    if (auto* mission = MissionRules::FindOpen(_data.SeasonMission, type)) MissionRules::Advance(*mission, add);
    // The season-long chain lies outside the daily map, so it advances even when no daily mission
    // of this type was found. If there is one, both advance.
    if (type == E_SeasonPassMissionType::CompleteBread) MissionRules::Advance(_data.SeasonMissionCompleteBread, add);
    SaveAndRefresh(MISSION_BADGE);
}

// Looks at the daily map only; the CompleteBread chain is not judged here.
bool UserData_Season::CheckMissionClear(E_SeasonPassMissionType type) const {
    return MissionRules::IsCleared(_data.SeasonMission.TryGet(type), TableUtil::GetSeasonMissionData(type));
}

// Also true when no missions have been drawn, since an empty set has none that fails.
bool UserData_Season::CheckAllMissionClear() const {
    return std::ranges::all_of(_data.SeasonMission,
                               [this](const auto& entry) { return CheckMissionClear(entry.first); });
}

int UserData_Season::GetClearMissionCount() const {
    return MissionRules::CountRewarded(_data.SeasonMission);
}

void UserData_Season::ReceiveReward(E_SeasonPassMissionType type, RewardCallback onDone) {
    // The chain keeps a running number instead of a taken mark, so this branch adds 1 to `Achieve`
    // and reports success each time.
    if (type == E_SeasonPassMissionType::CompleteBread) {
        SetAhieve(1);
    } else if (UD_SeasonMission* mission = MissionRules::FindOpen(_data.SeasonMission, type)) {
        mission->isreward = true;
    } else {
        Invoke(onDone, false, type);
        return;
    }
    // The mark is already set when the callback runs, and the save follows, so whatever the
    // callback changes in the record is written too.
    Invoke(onDone, true, type);
    SaveAndRefresh(MISSION_BADGE);
}

void UserData_Season::SetAhieve(int add) {
    Increase(_data.Achieve, add);
    SaveAndRefresh(MISSION_BADGE);
}

// The CompleteBread chain and `Achieve` are left as they are. The badge is refreshed after the
// callback, so it reflects missions drawn there.
void UserData_Season::ResetMission(std::function<void(bool)> onDone) {
    _data.SeasonMission.clear();
    Save();
    Invoke(onDone, true);
    GameCalls::RefreshBadge(MISSION_BADGE);
}
