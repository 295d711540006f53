/*
 * Declares a popup without open parameters, since it reads the stage from the running scene. Its
 * closing is timed from OnUIOpenEnd.
 */
#pragma once

#include "data/Enums.h"
#include "ui/framework/UIPopup.h"

struct Table_Stage_Data;

// The banner that names a stage's goals before play begins. It closes by itself.
class UIPopup_GameMission : public UIPopup {
    COMPONENT(UIPopup_GameMission)

protected:
    void OnUIOpen() override;
    // Started here and not in OnUIOpen, so that the opening itself takes nothing off the reading
    // time.
    void OnUIOpenEnd() override { AutoCloseUI(_autoCloseTime); }

private:
    void SetStageInfo(const Table_Stage_Data& stage);
    void SetEndText(E_StageEndType type, int value);
    void SetMissionText(int value);
    void SetFailText(E_StageFailType type);

    float _autoCloseTime = 1;
    Handle<Node> _missionArea;
    Handle<Image> _missionIcon;
    Handle<UIText> _missionText;
    Handle<Node> _endArea;
    Handle<Image> _endIcon;
    Handle<UIText> _endText;
    Handle<Node> _failArea;
    Handle<Image> _failIcon;
    Handle<UIText> _failText;
};
