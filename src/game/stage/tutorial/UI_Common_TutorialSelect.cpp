/*
 * Draws the tutorial's overlay and turns the player's touches into reports to TutorialManager.
 * ShowUI resets the overlay and looks for the step's target, first among the registered nodes and
 * then on the field. Present follows with a chat, an immediate report or a hole to touch. Taps,
 * drags and the timer all end in Report, and the manager decides whether the step still counts.
 */
#include "game/stage/tutorial/UI_Common_TutorialSelect.h"

#include "app/Util.h"
#include "data/tables/Records.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "game/board/GameFieldInput.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "game/stage/tutorial/TutorialSteps.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UI_Common_TutorialSelect, UIPopup, _blockObject, _dimCanvas, _stencilArea, _stencilHoleArea,
                   _stencilButton_1, _tutorialFingerTr, _tutorialFinger, _chatObejct, _chatText, _skipButton,
                   _skipDimButton)

namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.6f;
constexpr float FIELD_SEARCH_SECONDS = 0.2f;
constexpr float SERVE_BY_ITSELF_SECONDS = 6;
constexpr float HOLE_SIZE_UNIT = 100;

template <class Key>
Node* Registered(const std::map<Key, Handle<Node>>& targets, const Key& key) {
    const auto found = targets.find(key);
    return found == targets.end() ? nullptr : found->second.Get();
}

}  // namespace

void UI_Common_TutorialSelect::OnUIInit() {
    UIPopup::OnUIInit();
    _stencilButton_1->Clicked.Subscribe(this, [this] { OnClick_Hole(); });
    _skipButton->Clicked.Subscribe(this, [this] { Report(); });
    _skipDimButton->Clicked.Subscribe(this, [this] { Report(); });
}

void UI_Common_TutorialSelect::OnUIOpen() {
    _chatObejct->SetActive(false);
    _stencilArea->SetActive(true);
    _stencilHoleArea->SetActive(false);
    _canClickFrom = 0;
}

void UI_Common_TutorialSelect::ShowUI(const Table_Tutorial_Data* step) {
    _tutoData = step;
    OpenUI();
    Deactive();
    OnDimValue(1);

    if (step->IsArrow > 0) FindTarget();
    // A search that is still running calls Present itself when it ends. If it answered on the
    // spot, or was not needed, Present is called here.
    if (!_search.IsRunning()) Present();
}

void UI_Common_TutorialSelect::Deactive() {
    // Touches stay blocked until OfferTouch turns this off again.
    _blockObject->SetActive(true);
    _stencilButton_1->SetActive(false);
    _skipButton->SetActive(false);
    _tutorialFingerTr->SetActive(false);

    _target = nullptr;
    _isDragging = false;
    // Left running, the search would present, and the timer report, on behalf of a step that has
    // been left.
    _search.Stop();
    _autoPass.Stop();
}

void UI_Common_TutorialSelect::OnOffBlockObject(bool isOn) {
    _stencilArea->SetActive(isOn);
    _blockObject->SetActive(isOn);
}

void UI_Common_TutorialSelect::OnDimValue(float alpha) {
    _dimCanvas->SetAlpha(alpha);
}

void UI_Common_TutorialSelect::AnimationHand(bool isSlide) {
    _tutorialFinger->SetBool("Slide", isSlide);
}

void UI_Common_TutorialSelect::FindTarget() {
    // A node registered for the step's type goes before one registered under the name in Target.
    // The field is searched only when both are missing.
    Node* target = Registered(TutorialManager::Inst->TutorialTrans(), _tutoData->Type);
    if (!target) target = Registered(TutorialManager::Inst->TutorialChatTrans(), _tutoData->Target);

    if (target) {
        MatchRectTransform(target);
    } else if (GameScene::Inst && _tutoData->MergeType != E_MergeType::None) {
        _search = StartCoroutine(SearchField());
    }
}

Routine UI_Common_TutorialSelect::SearchField() {
    const bool isSpawner = _tutoData->Type == E_TutorialType::SelectCreate;
    const auto match = [this](Node* found) {
        if (!found) return;
        // For a target on the field, ChatPosition holds the size of the hole instead of a place:
        // 1.5 by 2 gives 150 by 200.
        const Vec2 size = Vec2{_tutoData->ChatPosition.x, _tutoData->ChatPosition.y} * HOLE_SIZE_UNIT;
        MatchRectTransform(found, found->GetComponentInParent<Canvas>() ? std::nullopt : std::optional(size));
    };
    const int64_t startFrame = Time::Frame();
    co_await GameScene::Inst->Input()->GetTutorialAreaAsync(
        isSpawner ? MergeUnit::E_UnitType::Spawner : MergeUnit::E_UnitType::Unit, _tutoData->MergeType, _tutoData->Type,
        match, FIELD_SEARCH_SECONDS);

    // After an answer on the spot, ShowUI is still on its way there.
    if (Time::Frame() != startFrame) Present();
}

void UI_Common_TutorialSelect::MatchRectTransform(Node* target, std::optional<Vec2> size) {
    if (!target) return;
    _target = target;
    _targetSize = size;
    _stencilHoleArea->SetActive(true);
    FollowTarget();
}

void UI_Common_TutorialSelect::FollowTarget() {
    if (!_target) return;

    const Rect area = _target->WorldRect();
    const Vec2 center = _targetSize ? _target->Position() : area.Center();
    // Without a given size, the target's world rectangle is converted into this node's space, so
    // the hole fits whatever the overlay's scale is.
    _stencilHoleArea->SetSize(_targetSize.value_or(GetNode()->WorldTransform().Inverse().Bounds(area).Size()));
    _stencilHoleArea->SetPosition(center);
    // The button takes over the hole's placement, so what can be tapped is what is shown.
    _stencilButton_1->GetNode()->SetPlacement(_stencilHoleArea->GetPlacement());
    _tutorialFingerTr->SetPosition(center);

    // Near the bottom of the screen the hand comes from above.
    const bool fitsBelow = _tutorialFingerTr->WorldRect().min.y >= GetNode()->WorldRect().min.y;
    _tutorialFingerTr->SetLocalScale({1, fitsBelow ? 1.f : -1.f});
}

void UI_Common_TutorialSelect::Present() {
    if (_tutoData->Type == E_TutorialType::Chat) {
        _chatText->SetString(Util::GetDes(_tutoData->Description));
        _chatObejct->SetPosition({_tutoData->ChatPosition.x, _tutoData->ChatPosition.y});
        _chatObejct->SetActive(true);
        // The block object stays on during a chat, so it is left through one of the two skip
        // buttons; this one is shown only if SkipChk is above 0.
        _skipButton->SetActive(_tutoData->SkipChk > 0);
    } else if (TutorialSteps::ReportsItself(*_tutoData)) {
        Report();
    } else {
        OfferTouch();
    }
}

void UI_Common_TutorialSelect::OfferTouch() {
    // The hole is active only if a target was found, so this also tells whether the search
    // succeeded. A DragMerge step without a target falls back to a tap.
    const bool hasHole = _stencilHoleArea->IsActiveSelf();
    const bool isDrag = _tutoData->Type == E_TutorialType::DragMerge && hasHole;

    // With nothing to point at, a tap anywhere will do.
    if (!hasHole) _stencilButton_1->GetNode()->FillParent();
    // A drag is reported by EndDrag, not by a tap, so the button stays off for it.
    _stencilButton_1->SetActive(!isDrag);
    _blockObject->SetActive(false);
    AnimationHand(isDrag);
    _tutorialFingerTr->SetActive(hasHole);

    // The stage runs during this step, and the dish must not burn while the player wonders.
    if (_tutoData->Type == E_TutorialType::SelectCook) _autoPass = StartCoroutine(PassAfter(SERVE_BY_ITSELF_SECONDS));
}

// OnClickTutorial calls Deactive as soon as it accepts a report, which stops this timer before it
// can report the same step again.
Routine UI_Common_TutorialSelect::PassAfter(float seconds) {
    co_await Seconds(seconds);
    Report();
}

void UI_Common_TutorialSelect::OnClick_Hole() {
    // After a tap at 10 seconds, one at 10.3 is ignored and one at 10.6 counts. The limit outlasts
    // the step, so a quick second tap does not pass the next one.
    if (Time::Elapsed() < _canClickFrom) return;
    _canClickFrom = Time::Elapsed() + DOUBLE_TAP_SECONDS;
    Report();
}

void UI_Common_TutorialSelect::OnPointerDown(const PointerEvent& event) {
    // A drag counts only if it starts inside the hole while touches are allowed.
    _isDragging = !_blockObject->IsActiveSelf() && _stencilHoleArea->ContainsWorldPoint(event.worldPosition);
}

void UI_Common_TutorialSelect::EndDrag() {
    // The flag is cleared whatever the step's type, so one press gives at most one report.
    if (std::exchange(_isDragging, false) && _tutoData && _tutoData->Type == E_TutorialType::DragMerge) Report();
}

void UI_Common_TutorialSelect::Report() {
    // _tutoData may still be a step that has ended; OnClickTutorial compares it with the loaded
    // one and ignores it.
    TutorialManager::Inst->OnClickTutorial(_tutoData);
}
