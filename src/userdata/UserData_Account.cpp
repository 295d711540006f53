/*
 * Records first access, tutorial steps, nickname and the last main stage won, and works out the
 * rest from them. The current stage is looked up from that last win at each call, and the content
 * checks compare its number with the stage that teaches the content.
 */
#include "userdata/UserData_Account.h"

#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "userdata/GameCalls.h"

bool UserData_Account::IsFirstAccess() {
    if (_data.Account.IsInit) return false;
    // Set and saved before returning, so the next call gives false even after a restart.
    _data.Account.IsInit = true;
    Save();
    return true;
}

int UserData_Account::UpdateTutorialIndex(int group, int step, bool save) {
    if (save) {
        // Adds only a missing group. If group 3 is at step 1 and step 2 comes in, the save still
        // writes 1, and the line below then puts 2 in memory.
        _data.Account.TutorialStep.emplace(group, step);
        Save();
    }
    return _data.Account.TutorialStep[group] = step;
}

void UserData_Account::SaveClearTutorial() {
    _data.Account.TutorialClear = true;
    Save();
}

bool UserData_Account::IsClearTutorialGroup(int group) const {
    // Any recorded step counts, whichever it is, because only the group's presence is tested.
    return GameCalls::IsTutorialFinished() || _data.Account.TutorialStep.contains(group);
}

bool UserData_Account::IsClearTutorialGroup(E_Content content) const {
    const Table_TutorialCtrl_Data* lesson = TableUtil::GetTutorialCtrlData(content);
    // For a lesson on stage 5 this needs current stage 6, while the progress check below already
    // holds at 5.
    return !lesson || CurrentLevel() > lesson->Stage;
}

bool UserData_Account::IsClearProgressTutorialGroup(E_Content content) const {
    const Table_TutorialCtrl_Data* lesson = TableUtil::GetTutorialCtrlData(content);
    return !lesson || CurrentLevel() >= lesson->Stage;
}

bool UserData_Account::ChangeNickname(const std::string& name) {
    if (TableManager::ForbiddenWord->Contains(name)) return false;
    _data.Account.Nickname = name;
    Save();
    return true;
}

void UserData_Account::SaveMainStageLastClear(int stageIndex) {
    _data.Account.MainStageLastClear = stageIndex;
    SaveAndRefresh(E_ReddotType::Upgrade_Main);
    GameCalls::RefreshBadge(E_ReddotType::Upgrade_Season);
}

const Table_Stage_Data* UserData_Account::GetCurrentStageData() const {
    const Table_Stage_Data* cleared = TableManager::Stage->Find(_data.Account.MainStageLastClear);
    // No row matches before the first win, so the default stage is current. After that, winning
    // stage 7 makes 8 current, or leaves 7 if there is no 8.
    if (!cleared) return TableManager::Stage->Require(DefineUtil::DEFAULT_STAGE);
    const Table_Stage_Data* next = TableUtil::GetStageData(cleared->StageNo + 1);
    return next ? next : cleared;
}

int UserData_Account::CurrentLevel() const {
    const Table_Stage_Data* stage = GetCurrentStageData();
    return stage ? stage->StageNo : 0;
}
