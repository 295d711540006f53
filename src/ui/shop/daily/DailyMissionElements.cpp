/*
 * Draws one daily mission with its task, progress, reward and state, and passes taps on its two
 * buttons to the owner's callbacks. SetUI does it all in one pass: the type finds the table row
 * and the look, the caller's progress fills the bar, and the user's mission data says whether it
 * is cleared. The element doesn't watch for changes, so the owner must call SetUI again after one.
 */
#include "ui/shop/daily/DailyMissionElements.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "ui/framework/UIBase.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Mission.h"

namespace {

// A `description` of 0 means that there is no task text.
struct MissionLook {
    E_MissionType type;
    int description;
    const char* icon;
};

// None of the pictures that carry a tick, which would read as done.
constexpr MissionLook LOOKS[] = {
    {E_MissionType::NoAngryStageClear, 91001, "Icon_Like"},
    {E_MissionType::NoBurnStageClear, 91002, "Icon_Mission_NoBurn"},
    {E_MissionType::CookingServe, 91004, "Icon_Food"},
    {E_MissionType::GetCoin, 91005, "Icon_Mission_Coin"},
    {E_MissionType::StageClear, 91006, "Icon_Mission_Win"},
    {E_MissionType::ThemeUpgrade, 91007, "Icon_Mission_Upgrade"},
    {E_MissionType::UseBoost, 91008, "Icon_Boost"},
    {E_MissionType::WatchAd, 91009, "Icon_Ad"},
};

// A type that LOOKS doesn't list still gets a general icon, with a description of 0.
MissionLook LookOf(E_MissionType type) {
    const auto found = std::ranges::find(LOOKS, type, &MissionLook::type);
    return found == std::end(LOOKS) ? MissionLook{type, 0, "Icon_Menu_Missions"} : *found;
}

// The values of the animator's "Reward".
constexpr int IN_PROGRESS = 0;
constexpr int CLEARED = 1;
constexpr int TAKEN = 10;

}  // namespace

REGISTER_COMPONENT(DailyMissionElements, BaseElements, clearObject, progressText, progressBar, refreshButton,
                   packageItem, animator)

void DailyMissionElements::SetUI(E_MissionType type, const MissionProgress& progress, MissionAction onTake,
                                 MissionAction onRefresh) {
    const Table_DailyMission_Data* mission = TableUtil::GetDailiyMissionData(type);
    SetActive(mission != nullptr);
    // A type without a table row only hides the element; its old texts and listeners stay as they
    // were.
    if (!mission) return;
    // The type and the callback are captured by value, since these parameters are gone by the time
    // of a tap.
    button->SetListener(WhileOpened(this, [type, onTake] { Invoke(onTake, type); }));
    refreshButton->SetListener(WhileOpened(this, [type, onRefresh] { Invoke(onRefresh, type); }));

    Util::SetSprite(icon, UIButton::E_Atlas::Icon_Common, LookOf(type).icon);
    PackageItem::Fill({&packageItem, 1}, TableUtil::GetShopPackages(mission->RewardId));
    const int description = GetMissionDesc(type);
    const std::string task = description ? Format(Util::GetDes(description), mission->Value1) : "";
    // With a target of 20 and a count of 5, the text ends in "5/20" and the bar stands at 5 of 20.
    progressText->SetText(Format("{0} {1}/{2}", task, progress.missioncount, mission->Value1));
    progressBar->SetMaxValue(static_cast<float>(mission->Value1));
    progressBar->SetValue(static_cast<float>(progress.missioncount));

    const bool isCleared = UserDataManager::Inst->Mission->CheckMissionClear(type);
    const bool isTaken = progress.isreward;
    // Live only between clearing the mission and taking its reward, so unfinished and taken
    // missions are both grey.
    ShopCommon::SetAvailable(button, isCleared && !isTaken);
    button->SetIcon(UIButton::E_Atlas::Icon_Common, isTaken ? "UI_Checkmark" : "Icon_Gem");
    // Clearing a mission doesn't block its refresh; only taking the reward does.
    refreshButton->SetEnabled(!isTaken);
    clearObject->SetActive(isTaken);
    RewardAnimation(isTaken, isCleared);
}

int DailyMissionElements::GetMissionDesc(E_MissionType type) {
    return LookOf(type).description;
}

void DailyMissionElements::RewardAnimation(bool isTaken, bool isCleared) {
    // Taken is tested first, so a mission that is both cleared and taken gets 10, not 1.
    animator->SetInteger("Reward", isTaken ? TAKEN : isCleared ? CLEARED : IN_PROGRESS);
}
