/*
 * Sets up the test controls of the main screen: a row of buttons that switch the game type, and
 * shortcuts to the cheat popups and a season stage. Test_OnInit builds the row once, and
 * Test_OnOpen reloads the current type and marks its button. The position of a button in the row
 * is its GameType value, so the order of creation must match the enum.
 */
#include "tools/cheats/UIPopup_Main_Test.h"

#include "app/ManagerRoot.h"
#include "app/SceneMoveManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"

namespace {

constexpr int SEASON_STAGE = 70101;
constexpr Color CHOSEN{0, 1, 0, 1};

}  // namespace

REGISTER_COMPONENT(UIPopup_Main_Test, UIBase, _versionText, _cheatArea, _goodsCheatButton, _stageCheatButton,
                   _seasonGameButton, _test_gameVerButton, _test_gameVerButtonParent)

void UIPopup_Main_Test::Test_OnInit() {
    // Clears whatever else lies under the parent, so that the row holds only the template and the
    // clones made below.
    for (Node* child : _test_gameVerButtonParent->Children()) {
        if (child != _test_gameVerButton->GetNode()) child->Destroy();
    }
    for (const GameType variant : EnumValues<GameType>()) {
        const int index = static_cast<int>(variant);
        // The template itself serves as the first button and only the later types get clones:
        // three types would need two.
        UIButton* button =
            index == 0 ? _test_gameVerButton.Get() : Clone(_test_gameVerButton, _test_gameVerButtonParent);
        button->ButtonText()->SetString(EnumName(variant));
        button->SetListener([this, index] { Test_OnClick_GameVerButtons(index); });
        _test_gameVerButtons.emplace_back(button);
    }

    _goodsCheatButton->SetListener(OnClick_GoodsCheat);
    _stageCheatButton->SetListener(OnClick_StageCheat);
    _seasonGameButton->SetListener(OnClick_SeasonGame);
    // Outside cheat mode the cheat area and the season button are hidden, but the game type
    // buttons are not switched off here.
    _cheatArea->SetActive(ManagerRoot::IsCheat());
    _seasonGameButton->SetActive(ManagerRoot::IsCheat());
}

void UIPopup_Main_Test::Test_OnOpen() {
    // Loaded before the buttons are coloured, since the colouring compares each with ManagerRoot's
    // GameType.
    ManagerRoot::Inst->LoadGameType();
    Test_UpdateGameVerButtons();
    _versionText->SetString("version : " + Platform::Get().GetDevice().AppVersion());
}

void UIPopup_Main_Test::Test_UpdateGameVerButtons() {
    for (size_t i = 0; i < _test_gameVerButtons.size(); ++i) {
        const bool isCurrent = static_cast<GameType>(i) == ManagerRoot::Inst->GameType;
        // Every button is coloured, not just the chosen one, so the previous choice loses its
        // mark.
        _test_gameVerButtons[i]->SetButtonShadowColor(isCurrent ? CHOSEN : Color::White());
    }
}

void UIPopup_Main_Test::Test_OnClick_GameVerButtons(int index) {
    ManagerRoot::Inst->SetGameType(static_cast<GameType>(index));
    Test_UpdateGameVerButtons();
}

void UIPopup_Main_Test::OnClick_GoodsCheat() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Cheat", E_UIDir::Test);
}

void UIPopup_Main_Test::OnClick_StageCheat() {
    UIManager::Inst->ShowPopupUI("UI_Popup_StageCheat", E_UIDir::Test);
}

void UIPopup_Main_Test::OnClick_SeasonGame() {
    // Goes straight to the Game scene, with the stage to play passed as a parameter.
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game, {{"StageIndex", SEASON_STAGE}});
}
