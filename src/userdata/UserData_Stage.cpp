/*
 * Works out the player's stage, theme and level from the account part, with table defaults where
 * no current stage is found. Only the last cleared stage is written, and the current one follows
 * from it.
 */
#include "userdata/UserData_Stage.h"

#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

int UserData_Stage::GetCurrentStage(int theme) const {
    const Table_Stage_Data* current = UserDataManager::Inst->Account->GetCurrentStageData();
    if (current && current->Theme == theme) return current->Index;
    const auto stages = TableUtil::Stage_GetStageGroup(theme);
    if (stages.empty()) return DefineUtil::DEFAULT_STAGE;
    // Picks the entry with the lowest key, so the order of the group does not matter.
    return std::ranges::min_element(stages, {}, [](const auto& entry) { return entry.first; })->second->Index;
}

int UserData_Stage::GetCurrentTheme() const {
    const Table_Stage_Data* current = UserDataManager::Inst->Account->GetCurrentStageData();
    return current ? current->Theme : DefineUtil::DEFAULT_THEME;
}

int UserData_Stage::GetCurrentLevel() const {
    return UserDataManager::Inst->Account->CurrentLevel();
}

void UserData_Stage::SaveStageByIndex(int stageIndex) {
    const Table_Stage_Data* stage = TableManager::Stage->Find(stageIndex);
    if (!stage) return;
    // Steps back by `StageNo` but stores an `Index`: for stage number 5, the row of number 4 is
    // saved as cleared. With no stage before it, 0 is saved.
    const Table_Stage_Data* before = TableUtil::GetStageData(stage->StageNo - 1);
    UserDataManager::Inst->Account->SaveMainStageLastClear(before ? before->Index : 0);
}
