#pragma once

#include "ui/ingame/stage/StageCardPopup.h"

// The gate between the lobby and a stage. Play spends a heart and moves to the game scene with the picked auto boosts,
// which the stage uses up when it starts. Open parameter: "StageIndex" (int).
class UIPopup_GameEnter : public StageCardPopup {
    COMPONENT(UIPopup_GameEnter)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void RegisterTutorial();
    void SetUpgradeButton();
    void OnClick_Upgrade() { ShowUpgradePopup(); }
    void OnClick_Play();
    void OnClick_NextStage() { ShowStage(_targetStage + 1); }
    void OnClick_PrevStage() { ShowStage(_targetStage - 1); }
    void ShowUpgradePopup();
    void EnterGame();
    static void ShowStage(int stageIndex);

    Handle<UIButton> _upgradeButton;
    Handle<UIButton> _playButton;
    Handle<UIButton> _nextStageButton;
    Handle<UIButton> _prevStageButton;
    Handle<Node> _testButtons;

    int _targetStage = 0;
};
