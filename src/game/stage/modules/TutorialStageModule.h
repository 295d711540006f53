#pragma once

#include "game/stage/modules/MainStageModule.h"

// A stage of the tutorial's theme: the normal rules, without the boosts, the recipe menu and the pause button.
class TutorialStageModule : public MainStageModule {
public:
    void StartStage() override;
};
