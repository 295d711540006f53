/*
 * Reuses the main stage's start, then switches off three HUD controls if the HUD exists.
 */
#include "game/stage/modules/TutorialStageModule.h"

#include "ui/ingame/hud/UIBase_Game.h"

void TutorialStageModule::StartStage() {
    MainStageModule::StartStage();
    if (!GameUI) return;
    GameUI->SetBoosterActive(false);
    GameUI->SetMenuBtnActive(false);
    GameUI->SetPauseBtnActive(false);
}
