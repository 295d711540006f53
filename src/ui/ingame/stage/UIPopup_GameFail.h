#pragma once

#include "ui/ingame/stage/StageCardPopup.h"

// Shows how far a lost stage got, and offers a retry for a heart. Closing it leaves for the lobby. Open parameters:
// "MissionCount" (int) and "IsFailType" (bool: the stage's fail condition ended it).
class UIPopup_GameFail : public StageCardPopup {
    COMPONENT(UIPopup_GameFail)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnUIClose() override;

private:
    void SetStageInfo(const Table_Stage_Data& stage, int missionCount, bool isFailType);
    void OnClick_Retry();
    void OnClick_Upgrade();

    Handle<Node> _failTypeSuccess;
    Handle<Node> _failTypeFail;
    Handle<UIButton> _upgradeButton;
    Handle<UIButton> _retryButton;
};
