/*
 * Lets the stage drive the combo counter and show or hide the controls, while taps and tutorial
 * wiring stay private. The slots are filled once at initialisation and are only refreshed
 * afterwards.
 */
#pragma once

#include "data/BoostElementDataGroup.h"
#include "ui/framework/UIBase.h"

class BoostElement;
class UIButton;
class UIText;

// The controls of a main stage: the manual-boost slots, the menu and pause buttons, and the combo counter.
class UIBase_Game : public UIBase {
    COMPONENT(UIBase_Game)

public:
    void OnComboAdd(int comboCount);
    void OnComboExit();

    void SetBoosterActive(bool isShown);
    void SetMenuBtnActive(bool isShown);
    void SetPauseBtnActive(bool isShown);

    // A change of goods refreshes the slots as they are, without reading the boost data again.
    void OnUpdateGoods() override { RefreshManualBoost(); }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void SetManuaulBoost();
    void RegisterTutorial();
    void RefreshManualBoost();
    void OnClick_Pause();
    void OnClick_Menu();

    Handle<Node> _comboLayer;
    Handle<Node> _boostLayer;
    Handle<Node> _comboBaseTr;
    Handle<UIText> _comboNumText;
    std::vector<Handle<BoostElement>> _manualBoostElements;
    // Row i feeds slot i, and slots past the end of this list are hidden.
    std::vector<BoostElementDataGroup> _manualBoostData;
    Handle<UIButton> _menuButton;
    Handle<UIButton> _pauseButton;
};
