#pragma once

// Where the player stands in the main game. Stores nothing: it reads the account part and the stage table.
class UserData_Stage {
public:
    // A Stage row: the current one if it belongs to the theme, else that theme's first.
    int GetCurrentStage(int theme) const;
    int GetCurrentTheme() const;
    int GetCurrentLevel() const;

    // Makes this stage the current one. Ignores an unknown stage.
    void SaveStageByIndex(int stageIndex);
};
