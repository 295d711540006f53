#pragma once

#include "ui/ingame/boosts/AutoBoostPopup.h"

// A popup from which a stage is started for a heart: it shows the stage's number, difficulty and goals above the
// auto-boost slots.
class StageCardPopup : public AutoBoostPopup {
    COMPONENT(StageCardPopup)

protected:
    void SetStageInfo(const Table_Stage_Data& stage);

    // Runs `onPaid`, or opens the heart popup if there is none to pay with.
    static void SpendHeart(const Action& onPaid);

    Handle<UIText> _missionText;

private:
    Handle<UIText> _titleText;
    Handle<Node> _difficultyArea;
    Handle<UIText> _difficultyText;
    Handle<Node> _endArea;
    Handle<Image> _endIcon;
    Handle<UIText> _endText;
    Handle<Node> _missionArea;
    Handle<Image> _missionIcon;
    Handle<Node> _failArea;
    Handle<Image> _failTypeIcon;
};
