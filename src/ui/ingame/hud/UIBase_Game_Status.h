#pragma once

#include "data/Enums.h"
#include "game/stage/IGameStateListener.h"
#include "ui/framework/UIBase.h"
#include "ui/ingame/hud/StatusBar.h"

// The status bar of a main stage: the time or customers left, the mission's progress, and what would fail the stage.
class UIBase_Game_Status : public UIBase, public IGameStateListener {
    COMPONENT(UIBase_Game_Status)

public:
    using StatusBar = ::StatusBar;

    void OnGameStageChange(E_GameState state) override;
    void ResetGameInfo();

    void UpdateMissionUI(std::string text);
    void FillMissionStatusBar(int value, int target) { FillStatusBar(_missionStatusBar, value, target); }

    // Shows what is left of `target`.
    void UpdateEndUI(E_StageEndType type, int value, int target);

    // Where flying mission icons land.
    Vec2 GetMissionIconPos() const { return _missionStatusBar.IconCenter->Position(); }

protected:
    void OnUIInit() override;

private:
    static void FillStatusBar(const StatusBar& bar, int value, int target);

    Handle<Node> _endArea;
    StatusBar _endStatusBar;
    Handle<Node> _missionArea;
    StatusBar _missionStatusBar;
    Handle<Node> _failArea;
    Handle<Image> _failTypeIcon;
};
