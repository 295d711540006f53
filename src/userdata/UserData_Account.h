#pragma once

#include "data/tables/TableEnums.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Account.h"

struct Table_Stage_Data;

// The player's progress through the stages and the tutorial, and their nickname. Progress is one number, the last main
// stage won; the current stage is the one after it.
class UserData_Account : public UserDataBase<UserJson_Account> {
public:
    // True once per account.
    bool IsFirstAccess();

    // Returns the step. Only a new group is stored at once; a later step waits for the next save.
    int UpdateTutorialIndex(int group, int step, bool save);
    void SaveClearTutorial();
    bool IsClearTutorial() const { return _data.Account.TutorialClear; }
    bool IsClearTutorialGroup(int group) const;
    // Whether the stage that teaches the content has been passed, and whether it has been reached. Both hold for a
    // content that no stage teaches.
    bool IsClearTutorialGroup(E_Content content) const;
    bool IsClearProgressTutorialGroup(E_Content content) const;

    // Refuses a forbidden word.
    bool ChangeNickname(const std::string& name);
    // Empty when never set.
    std::string GetNickname() const { return _data.Account.Nickname.value_or(""); }

    void SaveMainStageLastClear(int stageIndex);
    bool IsTutoStageCleared() const { return _data.Account.MainStageLastClear != 0; }
    // The last stage of the game stays current after it is won. Null only if the tables lack the first stage.
    const Table_Stage_Data* GetCurrentStageData() const;
    int CurrentLevel() const;
};
