#pragma once

#include "ui/framework/UIBase.h"
#include "ui/ingame/hud/StatusBar.h"

class UIButton;

// The controls of a season stage: the season's clock, the buttons to its popups, the auto-merge offer, and the area on
// which dragged units are dropped into the refrigerator. Open parameter: "ThemeIndex" (int).
class UIBase_SeasonGame : public UIBase {
    COMPONENT(UIBase_SeasonGame)

public:
    void SetAutoMergeButton(bool isRunning, float secondsLeft);
    void UpdateSeasonDate(int secondsLeft);

    Node* FrigeArea() const { return _refrigeratorDragInArea; }
    Vec2 DragInPos() const { return _refrigeratorDragInArea->Position(); }
    bool IsPosInRefrigeratorArea(Vec2 worldPosition) const;

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void SetButtonActive();
    void OnClick_Exit();
    void OnClick_Refrigerator();
    void OnClick_Upgrade();
    void OnClick_Recipe();
    void OnClick_Shop();
    void OnClick_Pass();
    void OnClick_AutoMerge();
    void StartAutoMerge();
    Task<> OnUpgradeClose();

    StatusBar _timeStatus;
    Handle<UIButton> _exitButton;
    Handle<UIButton> _refrigeratorButton;
    Handle<UIButton> _upgradeButton;
    Handle<UIButton> _recipeButton;
    Handle<UIButton> _shopButton;
    Handle<UIButton> _passButton;
    Handle<UIButton> _autoMergeButton;
    Handle<Node> _autoMergeADLayer;
    Handle<Node> _refrigeratorDragInArea;

    int _currentTheme = 0;
};
