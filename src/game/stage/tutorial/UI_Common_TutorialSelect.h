#pragma once

#include <optional>

#include "engine/canvas/PointerHandlers.h"
#include "ui/framework/UIPopup.h"

class AlphaGroup;
class Animator;
class Button;
class UIText;
struct Table_Tutorial_Data;

// The tutorial's overlay. It shows one step, as the guide's words or as a hole in the dim with a pointing hand, and
// reports the player's touch to the manager. No touch ever gets past it.
class UI_Common_TutorialSelect : public UIPopup, public IPressHandler, public IDragHandler {
    COMPONENT(UI_Common_TutorialSelect)

public:
    void ShowUI(const Table_Tutorial_Data* step);

    // Blocks every touch and offers none, between steps.
    void Deactive();
    void DeactiveAll() { CloseUI(); }
    void OnOffBlockObject(bool isOn);
    void OnDimValue(float alpha);

    // Puts the hole and the hand on the target, where they stay with it until the step is acted on. A target in the
    // world has no rectangle, and needs a size in canvas units.
    void MatchRectTransform(Node* target, std::optional<Vec2> size = std::nullopt);
    void AnimationHand(bool isSlide);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { EndDrag(); }
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void OnUpdate() override { FollowTarget(); }

    void FindTarget();
    Routine SearchField();
    void FollowTarget();
    void Present();
    void OfferTouch();
    Routine PassAfter(float seconds);
    void OnClick_Hole();
    void EndDrag();
    void Report();

    Handle<Node> _blockObject;
    Handle<AlphaGroup> _dimCanvas;
    Handle<Node> _stencilArea;
    Handle<Node> _stencilHoleArea;
    Handle<Button> _stencilButton_1;
    Handle<Node> _tutorialFingerTr;
    Handle<Animator> _tutorialFinger;
    Handle<Node> _chatObejct;
    Handle<UIText> _chatText;
    Handle<Button> _skipButton;
    Handle<Button> _skipDimButton;

    const Table_Tutorial_Data* _tutoData = nullptr;
    Handle<Node> _target;
    std::optional<Vec2> _targetSize;
    Task<> _search;
    Task<> _autoPass;
    double _canClickFrom = 0;
    bool _isDragging = false;
};
