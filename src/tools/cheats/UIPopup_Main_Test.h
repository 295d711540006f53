#pragma once

#include "ui/framework/UIBase.h"

class UIButton;
class UIText;

// The lobby's developer corner. It is always open and shows the version and the variants of play; with the cheat switch
// it also leads to the cheat screens. It is no popup, or the popup sequence would wait for it for ever.
class UIPopup_Main_Test : public UIBase {
    COMPONENT(UIPopup_Main_Test)

    void OnUIInit() override { Test_OnInit(); }
    void OnUIOpen() override { Test_OnOpen(); }

    void Test_OnInit();
    void Test_OnOpen();
    void Test_UpdateGameVerButtons();
    void Test_OnClick_GameVerButtons(int index);
    static void OnClick_GoodsCheat();
    static void OnClick_StageCheat();
    static void OnClick_SeasonGame();

    Handle<UIText> _versionText;
    Handle<Node> _cheatArea;
    Handle<UIButton> _goodsCheatButton;
    Handle<UIButton> _stageCheatButton;
    Handle<UIButton> _seasonGameButton;
    Handle<UIButton> _test_gameVerButton;
    Handle<Node> _test_gameVerButtonParent;
    std::vector<Handle<UIButton>> _test_gameVerButtons;
};
