/*
 * Shows the season pass's rewards and missions on two tabs, both rebuilt from the stored season
 * data. Opening runs SetRewardUI first, because it finds the theme and pass that the timer and the
 * premium toggle depend on, and then clicks the mission tab. A claimed step grants its reward,
 * moves the stored progress on and redraws the track. A finished mission grants a package and
 * redraws both tabs, as its goods can move the gauge.
 */
#include "ui/shop/passes/UIPopup_SeaonPassReward.h"

#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/stage/GameScene.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/passes/PassClock.h"
#include "ui/shop/passes/PassReward.h"
#include "userdata/PassRules.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Season.h"

namespace {

constexpr int NO_ROOM_ON_BOARD = 3010;
constexpr auto RECIPE_MISSION = E_SeasonPassMissionType::CompleteBread;

UserDataManager& User() {
    return *UserDataManager::Inst;
}

int CountReached(const PassTrack& track, int points) {
    // Counts over the whole track instead of stopping at the first miss, so the rows' order does
    // not matter. If PointsUpTo gives 10, 25 and 45 for three rows, 30 points count as 2.
    return static_cast<int>(
        std::ranges::count_if(track, [&](auto* row) { return PassRules::PointsUpTo(row->Step, track) <= points; }));
}

bool TryPlaceOnBoard(const Table_Merge_Data* unit) {
    if (!unit) return false;
    MergeBoard& board = *GameScene::Inst->Field->Merge();
    Vec2Int cell;
    // The cell is looked for before anything is placed, so a full board is left as it was and the
    // caller can refuse the claim.
    if (!board.Func_SearchEmpty.GetEmptyIndexInOrder(cell)) return false;
    board.PutNewUnit(unit, cell.x, cell.y, E_CookLevel::Merge);
    return true;
}

}  // namespace

REGISTER_COMPONENT(UIPopup_SeaonPassReward, UIPopup_PassTrack, _remainDailyText, tabButton_1, tabButton_2,
                   tabButton_1_Animator, tabButton_2_Animator, stepGroup, missionGroup, rewardGroup,
                   seasonMissionElements, dailyMissionElements)

void UIPopup_SeaonPassReward::OnUIInit() {
    UIPopup_PassTrack::OnUIInit();
    Util::SetBtnReddot(tabButton_2, E_ReddotType::SeasonPass_Misson);
    SetTabButtons();
}

void UIPopup_SeaonPassReward::OnUIOpen() {
    // The exchange stores the new theme and returns the old one, so the dishes are looked up again
    // just when the theme differs from the last opening's.
    if (const int theme = GetParam<int>("Theme"); std::exchange(_currentTheme, theme) != theme) SetCachedBreadData();
    SetRewardUI();
    // Null here means that SetRewardUI found no running season pass and has already asked for the
    // popup to close.
    if (!_seasonPassCtrl_Data) return;
    TogglePremiumUI(IsOwned());
    // Going through the button runs the same listener as a tap, which fills the missions before it
    // shows their tab.
    tabButton_2->InvokeOnClick();
}

bool UIPopup_SeaonPassReward::IsOwned() const {
    return User().Goods->HasSeasonPass();
}

void UIPopup_SeaonPassReward::SetCachedBreadData() {
    const Table_Theme_Data* theme = TableManager::Theme->Find(_currentTheme);
    if (!theme) return;
    for (const int group : theme->MergeId) {
        // The dishes are the theme's Food group; if several groups are of that type, the last one
        // stays. SetMissionUI looks them up by mission level.
        if (TableUtil::Merge_GetTypeByGroupID(group) == E_MergeType::Food)
            _cachedBreadData = TableUtil::Merge_GetDataGroup(group);
    }
}

void UIPopup_SeaonPassReward::SetTabButtons() {
    tabButton_1->SetListener([this] {
        SetRewardUI();
        ShowTab(true);
    });
    tabButton_2->SetListener([this] {
        SetMissionUI();
        ShowTab(false);
    });
}

void UIPopup_SeaonPassReward::ShowTab(bool isRewardTab) {
    // The step display belongs to both tabs, so it stays on whichever is chosen.
    stepGroup->SetActive(true);
    rewardGroup->SetActive(isRewardTab);
    missionGroup->SetActive(!isRewardTab);
    tabButton_1_Animator->SetBool("Select", isRewardTab);
    tabButton_2_Animator->SetBool("Select", !isRewardTab);
}

void UIPopup_SeaonPassReward::SetRewardUI() {
    const UserData_Season& season = *User().Season;
    // The timer stops before _thme_Data is replaced, because its tick dereferences that pointer
    // without a check. It starts again below only once both the theme and the pass are found, so a
    // season that has ended leaves no tick running on null.
    co_Timer.Stop();
    _thme_Data = TableManager::Theme->Find(season.GetCurrentTheme());
    _seasonPassCtrl_Data =
        _thme_Data ? TableUtil::GetSeasonPassCtrlData(_thme_Data->Index, E_SeasonCondition::Season) : nullptr;
    if (!_seasonPassCtrl_Data) return CloseWhenOpened();
    co_Timer = StartCoroutine(PassClock::Every(10, [this] { UpdateTimer(); }));

    const PassTrack track = TableUtil::GetSeasonPassDataList(_seasonPassCtrl_Data->Reward);
    const int missionId = season.GetData().MissionClearID;
    const bool owned = IsOwned();
    UpdateRewardElements(track, [&](MonthRewardElements& step, Step row) {
        step.SetSeasonReward(row, track, missionId, owned, Claim());
    });
    // The target follows the steps that the points have reached, while the step label and the
    // scroll follow MissionClearID, which moves on with claims. The two can therefore differ while
    // reached rewards are still unclaimed.
    const int target =
        TableUtil::GetSeasonPassCnt(_seasonPassCtrl_Data->Reward, CountReached(track, season.GetMissionCount()));
    UpdateGaugeAndSteps(target, User().Goods->GetItem(_seasonPassCtrl_Data->Item), missionId);
    ScrollToStep(track, missionId);
}

void UIPopup_SeaonPassReward::RecieveReward(Step row, bool premium) {
    // The reward is granted before the claim is recorded. A unit that finds no room returns here
    // with nothing stored, so the step can be claimed again once the board has space.
    if (!TryReceiveReward(PassReward::Of(*row, premium))) return;
    UserData_Season& season = *User().Season;
    premium ? season.UpdatePremiumReward(row->Index) : season.UpdateMonthReward(row->Index);
    // Claiming step 4 passes 5. It has to be stored before SetRewardUI, which reads it back for
    // the rows, the label and the scroll.
    season.UpdateMissionID(row->Step + 1);
    SetRewardUI();
    UIManager::Inst->Reddot->Update(E_ReddotType::SeasonPass);
}

bool UIPopup_SeaonPassReward::TryReceiveReward(const PassReward& reward) {
    // An Item reward adds Value of the item Id; any other reward that is not a unit names a
    // package by its Id. Placing a unit is the one branch that can fail.
    if (reward.Type == E_RewardType::Item) {
        User().Goods->AddItem(reward.Id, reward.Value);
    } else if (!reward.IsUnit()) {
        User().Goods->AddPackageGoods(reward.Id);
    } else if (!TryPlaceOnBoard(reward.FindUnit())) {
        UIManager::Inst->ShowToastMessage(NO_ROOM_ON_BOARD);
        return false;
    }
    return true;
}

void UIPopup_SeaonPassReward::SetMissionUI() {
    UserData_Season& season = *User().Season;
    // Must run before GetMission is read below, so that the cells show the missions now in force.
    season.SetNewMission();
    const SeasonMissionElements::ClickCallback claim =
        Bind(this, [this](E_SeasonPassMissionType type, const Table_SeasonPassMission_Data* mission) {
            ReceiveReward(type, mission);
        });

    // Cells and missions are paired in the order that GetMission yields them. The shorter side
    // ends the loop, so a mission beyond the last cell is not shown.
    auto cell = dailyMissionElements.begin();
    for (const auto& [type, record] : season.GetMission()) {
        if (cell == dailyMissionElements.end()) break;
        (*cell++)->SetUI(type, record, TableUtil::GetSeasonMissionData(type), claim);
    }

    // The recipe mission goes by levels: an achieve count of 2 shows the mission and the dish of
    // level 3. A level without a dish keeps the icon that SetUI left.
    const int level = season.GetAchieve() + 1;
    seasonMissionElements->SetUI(RECIPE_MISSION, season.GetMissionCompleteBread(),
                                 TableUtil::GetSeasonMissionData(RECIPE_MISSION, level), claim);
    if (const auto bread = _cachedBreadData.find(level); bread != _cachedBreadData.end())
        seasonMissionElements->SetBreadIcon(bread->second);
}

void UIPopup_SeaonPassReward::ReceiveReward(E_SeasonPassMissionType type, const Table_SeasonPassMission_Data* mission) {
    // The daily reset may have drawn new missions since the cell was filled.
    if (type != RECIPE_MISSION && !User().Season->CheckMissionClear(type)) return SetMissionUI();

    // The goods are added only once the user data confirms the claim, so a refused one grants
    // nothing. The mission is the one that the tapped cell was showing.
    User().Season->ReceiveReward(type, [this, mission](bool isReceived, E_SeasonPassMissionType) {
        if (!isReceived) return;
        User().Goods->AddPackageGoods(mission->RewardId);
        SetMissionUI();
        SetRewardUI();
    });
}

void UIPopup_SeaonPassReward::UpdateTimer() {
    _remainText->SetText(PassClock::SpanText(GetRemainSeasonSeconds()));
    // The remainder keeps the daily countdown under a day: 90000 seconds are shown as 3600.
    _remainDailyText->SetText(PassClock::SpanText(std::fmod(GetRemainDailySeconds(), 24 * 60 * 60)));
}

double UIPopup_SeaonPassReward::GetRemainDailySeconds() {
    return TimeManager::Inst->GetRemainingTime(E_Item::None);
}

double UIPopup_SeaonPassReward::GetRemainSeasonSeconds() const {
    return PassClock::SeasonSecondsLeft(*_thme_Data);
}
