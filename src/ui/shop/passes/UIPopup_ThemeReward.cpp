/*
 * Rebuilds the whole screen in SetUI, which opening, claiming and unlocking all go through. SetUI
 * picks the pass and derives _themeid from it, the key for ownership, claims and points, and then
 * fills the rows, the pictures and the gauge. A claim is stored first, so that the rebuild and the
 * badge see it.
 */
#include "ui/shop/passes/UIPopup_ThemeReward.h"

#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Strings.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_ThemeReward.h"

REGISTER_COMPONENT(UIPopup_ThemeReward, UIPopup_PassTrack, themeBG, themeIcon)

void UIPopup_ThemeReward::OnUIOpen() {
    MarkFirstOpen(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_THEMEPASS, E_ReddotType::ThemePass);
    SetUI();
}

bool UIPopup_ThemeReward::IsOwned() const {
    return UserDataManager::Inst->Goods->HasThemePass(_themeid);
}

void UIPopup_ThemeReward::SetUI() {
    const UserDataManager& user = *UserDataManager::Inst;
    const auto* pass = GetParam<const Table_SeasonPassCtrl_Data*>("SeasonPassCtrlData");
    if (!pass) pass = TableUtil::GetSeasonPassCtrlData(user.Stage->GetCurrentTheme(), E_SeasonCondition::Theme);
    if (!pass) return CloseWhenOpened();
    _seasonPassCtrl_Data = pass;
    // Must be set before IsOwned and the row callbacks are used, as both read _themeid. A
    // condition that is not a number gives theme 0.
    _themeid = ParseInt(pass->ConditionValue).value_or(0);

    const UserData_ThemeReward& claims = *user.themeReward;
    const PassTrack track = TableUtil::GetSeasonPassDataList(pass->Reward);
    const int missionId = claims.GetMissionClearID(_themeid);
    const int points = claims.GetMissionCount(pass->Item);
    const bool owned = IsOwned();
    UpdateRewardElements(track, [&](MonthRewardElements& step, Step row) {
        step.SetThemeReward(row, track, missionId, points, _themeid, owned, Claim());
    });
    if (const Table_Item_Data* item = TableManager::Item->Require(pass->Item))
        Util::SetSprite(themeIcon, ResourceManager::E_Atlas::Icon_Common, item->Icon);
    if (const auto* tile = TableUtil::GetThemeList(pass); tile && !tile->Icon.empty()) SetMainBG(tile->Icon);
    TogglePremiumUI(owned);
    // An empty track has no row for the gauge to read, so it stops before track[target].
    if (track.empty()) return;

    const int target = claims.GetTargetStep(track, pass->Item, _themeid);
    // target is an index into the track and must stay below its size. For a target of 3 the bar's
    // full length is track[3]'s StepQnt, and its points are what GetRemainPoint returns for index
    // 2.
    UpdateGaugeAndSteps(track[target]->StepQnt, claims.GetRemainPoint(target - 1, pass->Item, _themeid, track), target);
    ScrollToStep(track, missionId);
}

Task<> UIPopup_ThemeReward::SetMainBG(std::string key) {
    // Remembers the theme across the load: if SetUI has switched to another one meanwhile, the
    // late picture is not drawn. The key is taken by value because it is read again after the
    // wait.
    const int theme = _themeid;
    const Sprite* picture = co_await ResourceManager::Inst->GetSpriteByPath(key);
    if (!picture) co_return Util::LogError("Failed to load sprite for theme: " + key);
    if (theme == _themeid) Util::SetSprite(themeBG, picture);
}

void UIPopup_ThemeReward::RecieveReward(Step row, bool premium) {
    UserDataManager::Inst->themeReward->RecieveReward(row, _themeid, premium);
    SetUI();
    UIManager::Inst->Reddot->Update(E_ReddotType::ThemePass);
}
