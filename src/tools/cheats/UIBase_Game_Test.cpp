/*
 * Offers shortcuts for the running stage and shows only the buttons that fit its module. Opening
 * the panel or a change of game state runs ShowAreas, which looks for a main and a season module.
 * Ending a main stage goes through a paused confirmation popup, while the season buttons act on
 * the module at once.
 */
#include "tools/cheats/UIBase_Game_Test.h"

#include "engine/core/Format.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/MainStageModule.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

namespace {

// Gives null when the stage has no module of this type, so callers test the result before using
// it.
template <class Module>
Module* CurrentModule() {
    Module* module = nullptr;
    GameScene::Inst->StageModule->TryGetModule(module);
    return module;
}

// Looks the module up when the popup is answered, not when it was opened, and leaves the game
// state alone if there is none. The state becomes END before the result is set.
void EndStage(bool isWon) {
    MainStageModule* module = CurrentModule<MainStageModule>();
    if (!module) return;
    GameScene::Inst->SetGameState(E_GameState::END);
    if (isWon) {
        module->SetStageResult_Succcess();
    } else {
        module->SetStageResult_Fail(false);
    }
}

}  // namespace

REGISTER_COMPONENT(UIBase_Game_Test, UIBase, _mainArea, _mainEndButton, _seasonArea, _seasonLevelUpButton,
                   _seasonShowSuccessButton)

void UIBase_Game_Test::OnUIInit() {
    _mainEndButton->SetListener([this] { OnClick_Main_End(); });
    _seasonLevelUpButton->SetListener(OnClick_Season_LevelUp);
    _seasonShowSuccessButton->SetListener(OnClick_Season_ShowSuccess);
    GameScene::Inst->AddStateListeners(this);
}

void UIBase_Game_Test::ShowAreas() {
    _mainArea->SetActive(CurrentModule<MainStageModule>());
    _seasonArea->SetActive(CurrentModule<SeasonStageModule>());
}

void UIBase_Game_Test::OnClick_Main_End() {
    // Only a running stage can be ended. Since the popup pauses the game, a second click does not
    // open another one.
    if (GameScene::Inst->GameState() != E_GameState::RUN) return;
    if (!GameScene::Inst->StageData) return UIManager::Inst->ShowToastMessage("유효하지 않은 스테이지");

    // Paused while the popup waits for an answer; its onClose action calls Resume.
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    UIManager::Inst->ShowYesOrNoPopup({.title = "끝내기",
                                       .content = "결과를 선택하세요",
                                       .yesText = "성공",
                                       .noText = "실패",
                                       .yesAction = Bind(this, [] { EndStage(true); }),
                                       .noAction = Bind(this, [] { EndStage(false); }),
                                       .onClose = Bind(this, [] { GameScene::Inst->Resume(); })});
}

void UIBase_Game_Test::OnClick_Season_LevelUp() {
    SeasonStageModule* module = CurrentModule<SeasonStageModule>();
    if (!module) return;
    // The season data gives the present level and the module is asked for the next: at level 3 it
    // is asked for 4, and the message names 4. At the maximum nothing is raised, and if the module
    // refuses, no message appears.
    const int level = UserDataManager::Inst->Season->GetRecipeLevel();
    if (level >= GameScene::Inst->Data->GetUnitMaxLevel()) {
        UIManager::Inst->ShowToastMessage("max level");
    } else if (module->SetNewRecipeLevel(level + 1)) {
        UIManager::Inst->ShowToastMessage(Format("레벨업 성공 : {0}", level + 1));
    }
}

void UIBase_Game_Test::OnClick_Season_ShowSuccess() {
    if (SeasonStageModule* module = CurrentModule<SeasonStageModule>()) module->ShowSuccessPopup();
}
