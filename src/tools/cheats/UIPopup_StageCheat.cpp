/*
 * Lets a developer choose a theme and a stage number and makes that stage the player's current
 * one. Opening builds one button for each theme that has stages and starts from the lobby's theme.
 * RefreshTheme loads the stages of a theme into cachedStageDatas, and Refresh looks curLevel up in
 * them to set curData, which the info area shows and the confirm button saves. Typing reaches
 * Refresh through the level field's Changed event, so curLevel and the field's text have to be
 * kept in step.
 */
#include "tools/cheats/UIPopup_StageCheat.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/TextField.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/lobby/home/UILobbyMainGameBtnBubble.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Stage.h"

namespace {

constexpr float BUBBLE_DELAY = 0.5f;

// Difficulty 0 is cyan, 2 purple and 3 red; 1 and every other value fall through to green.
std::string Describe(const Table_Stage_Data& stage) {
    const int difficulty = stage.StageDifficult;
    const char* color = difficulty == 0 ? "cyan" : difficulty == 2 ? "purple" : difficulty == 3 ? "red" : "green";
    return Format("Index : {0}\nDifficult : <color={1}>{2}</color>\n미션 타입 : {3}\n종료 타입 : {4}", stage.Index,
                  color, difficulty, stage.MissionType, stage.EndType);
}

}  // namespace

REGISTER_COMPONENT(UIPopup_StageCheat, UIPopup, _levelInputField, _emptyObj, _activeObj, _infoText, _prevButton,
                   _nextButton, _minButton, _maxButton, _confirmButton, _baseThemeSelectBtn)

void UIPopup_StageCheat::OnUIInit() {
    UIPopup::OnUIInit();
    _prevButton->SetListener([this] { AddLevel(-1); });
    _nextButton->SetListener([this] { AddLevel(1); });
    _minButton->SetListener([this] { SetMinLevel(); });
    _maxButton->SetListener([this] { SetMaxLevel(); });
    _confirmButton->SetListener(WhileOpened(this, [this] { OnClick_Confirm(); }));
    _levelInputField->Changed.Subscribe(this, [this](const std::string& text) { OnInputFieldUpdate_Level(text); });
    _themeSelectBtns.Init(_baseThemeSelectBtn.Get());
}

void UIPopup_StageCheat::OnUIOpen() {
    SetCachedThemeIndexes();
    SetThemeSelectArea();
    RefreshTheme(MainScene::Inst->ThemeIndex);
}

void UIPopup_StageCheat::SetCachedThemeIndexes() {
    // Filled on the first opening and kept; while it is still empty, the next opening searches
    // again.
    if (!cachedThemeIndexes.empty()) return;
    for (const auto& [number, theme] : TableUtil::Theme_GetMainThemes()) {
        if (!TableUtil::Stage_GetStageGroup(theme->Index).empty()) cachedThemeIndexes.push_back(theme->Index);
    }
}

void UIPopup_StageCheat::SetThemeSelectArea() {
    // Buttons of an earlier opening go back to the pool first, or each opening would add another
    // set.
    _themeSelectBtns.PushAll();
    for (const int theme : cachedThemeIndexes) {
        UIButton* button = _themeSelectBtns.Pop();
        button->ButtonText()->SetString(std::to_string(theme));
        button->SetListener([this, theme] { OnClick_SelectTheme(theme); });
    }
    // Needed besides the call in RefreshTheme, which returns early when the popup opens again on
    // the same theme and would leave the rebuilt buttons without their colours.
    MarkThemeButtons();
}

void UIPopup_StageCheat::RefreshTheme(int theme) {
    // The exchange stores the new theme and compares the old one in a single step. Choosing the
    // theme already shown changes nothing, so a level typed there stays.
    if (std::exchange(curTheme, theme) == theme) return;
    cachedStageDatas = TableUtil::Stage_GetStageGroup(theme);
    SetInputField();
    MarkThemeButtons();
    // Called outright because two themes can stand at the same level: going from level 5 to level
    // 5 leaves the field's text as it was, while the stage behind it differs.
    Refresh();
}

void UIPopup_StageCheat::MarkThemeButtons() {
    _themeSelectBtns.Execute([this](UIButton* button) {
        // A button's label is its only record of its theme here, so the label must stay the bare
        // number.
        const bool isCurrent = button->ButtonText()->GetText() == std::to_string(curTheme);
        button->SetColor(isCurrent ? E_ButtonColor::GREEN : E_ButtonColor::WHITE);
    });
}

void UIPopup_StageCheat::SetInputField() {
    const Table_Stage_Data* stage = TableManager::Stage->Find(UserDataManager::Inst->Stage->GetCurrentStage(curTheme));
    curLevel = stage ? stage->StageNo : -1;
    _levelInputField->SetText(std::to_string(curLevel));
}

void UIPopup_StageCheat::Refresh() {
    const auto found = cachedStageDatas.find(curLevel);
    curData = found == cachedStageDatas.end() ? nullptr : found->second;
    _emptyObj->SetActive(!curData);
    _activeObj->SetActive(curData);
    if (curData) _infoText->SetString(Describe(*curData));
}

void UIPopup_StageCheat::AddLevel(int amount) {
    // Widened before the sum, so that 2147483647 + 1 gives 2147483648 for SetLevel to clamp
    // instead of overflowing.
    SetLevel(int64_t{curLevel} + amount);
}

void UIPopup_StageCheat::SetLevel(int64_t level) {
    if (cachedStageDatas.empty()) {
        return UIManager::Inst->ShowToastMessage(Format("테마 = {0} 스테이지 데이터가 존재하지 않습니다", curTheme));
    }
    // minmax needs at least one key, which the check above ensures. With levels 1 to 40, a request
    // for 41 gives 40 and one for 0 gives 1.
    const auto [lowest, highest] = std::ranges::minmax(cachedStageDatas | std::views::keys);
    curLevel = static_cast<int>(std::clamp<int64_t>(level, lowest, highest));
    _levelInputField->SetText(std::to_string(curLevel));
}

void UIPopup_StageCheat::OnInputFieldUpdate_Level(const std::string& text) {
    // Text that is no number counts as -1, so a field emptied while typing leads to a lookup of -1
    // and not to an error.
    curLevel = ParseInt(text).value_or(-1);
    Refresh();
}

void UIPopup_StageCheat::OnClick_Confirm() {
    if (!curData) return UIManager::Inst->ShowToastMessage("해당 테마, 레벨의 데이터가 없습니다.");
    UserDataManager::Inst->Stage->SaveStageByIndex(curData->Index);
    MainScene& lobby = *MainScene::Inst;
    // OnUIOpen reads this same ThemeIndex, so the next opening starts from the theme confirmed
    // here.
    lobby.ThemeIndex = curTheme;
    lobby.LobbyUI->OpenUI({{"ThemeIndex", curTheme}});
    lobby.LobbyUI->MainGameBtnBubble()->ShowEffect(BUBBLE_DELAY);
    CloseUI();
}
