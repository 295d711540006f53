#pragma once

#include "game/stage/IGameStateListener.h"
#include "ui/framework/UIBase.h"

class UIButton;

// The cheat panel over a stage: ends a main stage with either result, or moves a season along. Every retry makes a new
// stage module, so it keeps none and asks at each click.
class UIBase_Game_Test : public UIBase, public IGameStateListener {
    COMPONENT(UIBase_Game_Test)

public:
    void OnGameStageChange(E_GameState) override { ShowAreas(); }

private:
    void OnUIInit() override;
    void OnUIOpen() override { ShowAreas(); }

    void ShowAreas();
    void OnClick_Main_End();
    static void OnClick_Season_LevelUp();
    static void OnClick_Season_ShowSuccess();

    Handle<Node> _mainArea;
    Handle<UIButton> _mainEndButton;
    Handle<Node> _seasonArea;
    Handle<UIButton> _seasonLevelUpButton;
    Handle<UIButton> _seasonShowSuccessButton;
};
