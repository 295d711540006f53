/*
 * Shows how far the player is from the next stage that brings a dish, and plays the arrival. Set
 * stores the stage and fills title, gauge, text and icon through UpdateBubble, which takes its
 * numbers from CalculateProgressInfo. ShowEffect then runs the gauge up from empty to the value of
 * that fill, so it has to follow Set. If a full gauge marks a dish, the icon flies to the play
 * button and the bubble is filled again for the goal after. All animation goes through _effect,
 * which each new fill kills first.
 */
#include "ui/lobby/home/UILobbyMainGameBtnBubble.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/canvas/Slider.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"

namespace {

constexpr float JUMP_HEIGHT = 2;
constexpr float LANDING_SCALE = 0.5f;

// Gives null for a stage that brings no dish, which its row marks by type None or level 0.
const Table_Merge_Data* NewDishOf(const Table_Stage_Data& stage) {
    if (stage.MenuType == E_MergeType::None || stage.MenuLevel == 0) return nullptr;
    return TableUtil::Merge_GetData(stage.Theme, stage.MenuType, stage.MenuLevel);
}

}  // namespace

REGISTER_COMPONENT(UILobbyMainGameBtnBubble, Component, _themeTitleText, _progressBarSlider, _progressBarText,
                   _nextUnitIconImage, _guageFillDuration, _iconExpandTargetPosition, _iconShootExpandScale,
                   _iconExpandDuration, _iconShootDuration)

void UILobbyMainGameBtnBubble::Set(const Table_Stage_Data* stage) {
    // Another stage, or none, counts as a first fill again, while repeating the same stage does
    // not. The flag is raised only after UpdateBubble, because the calculation reads it.
    if (!stage || stage != _currentStage) _isSet = false;
    _currentStage = stage;
    UpdateBubble();
    _isSet = true;
}

std::optional<UILobbyMainGameBtnBubble::Progress> UILobbyMainGameBtnBubble::CalculateProgressInfo(
    const Table_Stage_Data& stage) const {
    std::vector<const Table_Stage_Data*> stages;
    for (const auto& [number, row] : TableUtil::Stage_GetStageGroup(stage.Theme)) stages.push_back(row);
    if (stages.empty()) return std::nullopt;
    std::ranges::sort(stages, {}, &Table_Stage_Data::StageNo);

    // With dishes at stages 2, 5 and 9 and the player at 5, the first fill searches from 5 and
    // gives 3/3 (base 2, goal 5). Later fills search from 6 and give 0/4 (base 5, goal 9).
    const int nearestGoal = _isSet ? stage.StageNo + 1 : stage.StageNo;
    // These ends hold when no dish lies before or after the player: progress then counts from the
    // theme's first stage or up to its last.
    int base = stages.front()->StageNo;
    int goal = stages.back()->StageNo;
    const Table_Merge_Data* dish = nullptr;
    for (const Table_Stage_Data* row : stages) {
        const Table_Merge_Data* newDish = NewDishOf(*row);
        if (!newDish) continue;
        if (row->StageNo >= nearestGoal) {
            goal = row->StageNo;
            dish = newDish;
            break;
        }
        base = row->StageNo;
    }
    return Progress{stage.StageNo - base, goal - base, dish, goal == stages.back()->StageNo};
}

void UILobbyMainGameBtnBubble::UpdateBubble() {
    // An effect that is under way would go on to show what this fill replaces.
    _effect.Kill();
    const std::optional<Progress> progress = _currentStage ? CalculateProgressInfo(*_currentStage) : std::nullopt;
    SetActive(progress.has_value());
    if (!progress) return;

    _themeTitleText->SetString(Util::GetDes(_currentStage->Theme));
    // Base and goal coincide when, for instance, the theme's first stage brings a dish and is
    // filled for the first time. The gauge is then shown full and without numbers, which also
    // avoids a division by zero.
    const bool hasWayToGo = progress->target > 0;
    _guageTargetValue = hasWayToGo ? static_cast<float>(progress->current) / static_cast<float>(progress->target) : 1;
    _progressBarSlider->SetValue(_guageTargetValue);
    _progressBarText->SetString(hasWayToGo ? fmt::format("{}/{}", progress->current, progress->target) : "");

    using enum ResourceManager::E_Atlas;
    // The last stage counts as the theme's end even if it brings a dish, so the clear icon wins
    // over the dish icon.
    _isLastForTheme = progress->isLastForTheme;
    _nextUnitIconImage->SetActive(_isLastForTheme || progress->dish);
    if (_isLastForTheme) {
        Util::SetSprite(_nextUnitIconImage, Icon_Common, "UI_ThemeClear");
    } else if (progress->dish) {
        Util::SetSprite(_nextUnitIconImage, Icon_Unit_Cook, std::to_string(progress->dish->Icon));
    }

    // The node is known only once the icon has been shot; before that it has not moved and needs
    // no reset.
    if (!_iconTr) return;
    _iconTr->SetLocalScale(Vec2::All(1));
    _iconTr->SetAnchoredPosition(_iconDefaultPos);
}

void UILobbyMainGameBtnBubble::ShowEffect(float delay) {
    _effect.Kill();
    _progressBarSlider->SetValue(0);
    if (_guageTargetValue <= 0) return;
    _effect = Tween::SliderValue(_progressBarSlider, _guageTargetValue, _guageFillDuration)
                  .SetDelay(delay)
                  .OnComplete([this] {
                      if (!_isLastForTheme && _guageTargetValue >= 1) ShootIcon();
                  });
}

void UILobbyMainGameBtnBubble::ShootIcon() {
    // The resting place is noted once, before the first move, so a flight that was cut short can
    // never be taken for it.
    if (!_iconTr) {
        _iconTr = _nextUnitIconImage->GetNode();
        _iconDefaultPos = _iconTr->AnchoredPosition();
    }
    _effect = Tween::Sequence(this)
                  .Append(Tween::Move(_iconTr, _iconExpandTargetPosition->Position(), _iconExpandDuration))
                  .Join(Tween::Scale(_iconTr, _iconShootExpandScale, _iconExpandDuration).SetEase(Ease::OutBack));
    if (!MainScene::Inst || !MainScene::Inst->LobbyUI) return;

    const Vec2 playButton = MainScene::Inst->LobbyUI->MainGameBtnTr()->Position();
    // The jump starts after the expansion, with the shrinking alongside it. The closing
    // UpdateBubble puts the icon back and shows the next goal.
    _effect.Append(Tween::Jump(_iconTr, playButton, JUMP_HEIGHT, 1, _iconShootDuration).SetEase(Ease::Linear))
        .Join(Tween::Scale(_iconTr, LANDING_SCALE, _iconShootDuration).SetEase(Ease::InQuad))
        .OnComplete([this] { UpdateBubble(); });
}
