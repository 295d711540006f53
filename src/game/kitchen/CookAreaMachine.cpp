/*
 * Turns the reports of a cook run into what the player sees and what the counter is offered, and
 * moves the dish sprite during a drag. The start, progress and completion reports drive the bubble
 * and the animation, while level changes pass through SetCookingLevel, which updates sprite and
 * smoke and then tells the counter and the stage. A drag detaches the sprite from its parent, and
 * ResetUnitSprite restores it from the values that the constructor took.
 */
#include "game/kitchen/CookAreaMachine.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/board/FieldRect.h"
#include "game/board/GameField.h"
#include "game/board/GameUtil.h"
#include "game/kitchen/MachinePoint.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "ui/ingame/field/UI_CookBubble.h"

namespace {

constexpr int DRAG_SORTING_ORDER = 100;

const MergeTweenSetting& TweenSetting() {
    return GameScene::Inst->Field->TweenSetting;
}

// A machine whose own shape would hide under the timer says where the timer goes; the others use their stand's place.
Node* BubblePlace(const MachinePoint* point, const Node* visual) {
    if (Node* own = Util::FindChild(visual, CookAreaMachine::NAME_BUBBLETR)) return own;
    return Util::FindChild(point->Tr, CookAreaMachine::NAME_BUBBLETR);
}

}  // namespace

// The sprite's current place is stored as its resting place, so the visual must arrive with the
// sprite at rest; ResetMachine restores that before a visual is pooled. The sprite has to exist,
// whereas a missing animator or bubble place is tolerated.
CookAreaMachine::CookAreaMachine(MachinePoint* point, int order, Node* visual)
    : Identifier(GameUtil::MakeCookMachineIdentifier(point->UnitType(), order)),
      Type(point->UnitType()),
      Point(point),
      Rect(point->TouchRect()),
      UnitSprite(Util::GetComponent<SpriteRenderer>(visual, NAME_SPRITE)),
      Tr_Bubble(BubblePlace(point, visual)),
      Animator(Util::GetComponent<::Animator>(visual, NAME_MACHINEANIM)),
      Smoke_Normal(Util::FindChild(visual, NAME_SMOKE_NORMAL)),
      Smoke_Burn(Util::FindChild(visual, NAME_SMOKE_BURN)),
      _unitSpriteTr(UnitSprite->GetNode()),
      _unitSpriteParent(_unitSpriteTr->Parent()),
      _unitSpriteLocalPos(_unitSpriteTr->LocalPosition()),
      _unitSpriteLocalScale(_unitSpriteTr->LocalScale()),
      _unitSpriteSortingOrder(UnitSprite->SortingOrder()) {}

void CookAreaMachine::SetBubble(UI_CookBubble* bubble) {
    CookBubble = bubble;
    PlaceBubble();
}

void CookAreaMachine::PlaceBubble() {
    if (CookBubble && Tr_Bubble) CookBubble->GetNode()->SetPosition(Tr_Bubble->Position());
}

void CookAreaMachine::ResetMachine() {
    UnitData = nullptr;
    CookLevel = E_CookLevel::None;
    UnitSprite->SetActive(false);
    // Stopping a run calls back into OnCookComplete, which by now finds the dish and the level
    // already cleared.
    _cookModule.StopCookRoutine();
    // StopCookRoutine reports back only if there was a run, so bubble and animation are switched
    // off here as well, for instance for a bubble fresh from the pool.
    Util::SetActive(CookBubble, false);
    ShowSmoke();
    OnOffAnim(false);
    ResetUnitSprite();
}

// None skips the check for an unchanged level, so emptying an empty machine still notifies the
// counter and the stage. Other levels return early when repeated, which matters because CookModule
// reports Cook on every step while the dish can still burn.
void CookAreaMachine::SetCookingLevel(E_CookLevel level) {
    if (level == E_CookLevel::None) {
        ResetMachine();
    } else if (level == CookLevel) {
        return;
    } else {
        CookLevel = level;
        if (UnitData) {
            UnitSprite->SetActive(true);
            TableUtil::Unit_SetSprite(UnitSprite, level, UnitData->Icon);
        }
        if (CookBubble) CookBubble->SetCookLevel(level);
        ShowSmoke();
    }

    // Auto-serve may empty the machine inside the first call.
    if (SellArea* counter = GameScene::Inst->Field->Sell()) counter->UpdateReqItem(this);
    // The machine is passed rather than `level`, which may be out of date: if the counter emptied
    // the machine, the nested call has already reported None and this one does so again.
    GameScene::Inst->StageModule->Module->OnCookMachineLevelChange(this);
}

void CookAreaMachine::ShowSmoke() {
    Util::SetActive(Smoke_Normal, CookLevel == E_CookLevel::Merge);
    // Smoke_Burn belongs to level Cook, a finished dish. A burnt one shows neither smoke.
    Util::SetActive(Smoke_Burn, CookLevel == E_CookLevel::Cook);
}

void CookAreaMachine::OnOffAnim(bool isOn) {
    if (!Animator) return;
    // With a cooking time of 0, start and stop follow within one call. Clearing both triggers
    // first leaves only the latest request set.
    Animator->ResetTrigger("Run");
    Animator->ResetTrigger("Idle");
    Animator->SetTrigger(isOn ? "Run" : "Idle");
}

Component* CookAreaMachine::GetCookBehaviour() {
    return Point;
}

int CookAreaMachine::Cook_GetUnitIndex() const {
    return UnitData ? UnitData->Index : 0;
}

void CookAreaMachine::OnCookStart(const Table_Merge_Data* data) {
    // Set first, because SetCookingLevel takes the dish's icon from it.
    UnitData = data;
    SetCookingLevel(E_CookLevel::Merge);
    Util::SetActive(CookBubble, true);
    OnOffAnim(true);
}

void CookAreaMachine::OnCookProcess(float progress) {
    if (CookBubble) CookBubble->SetCookProcess(progress);
}

void CookAreaMachine::OnCookComplete(bool) {
    Util::SetActive(CookBubble, false);
    OnOffAnim(false);
}

bool CookAreaMachine::OrderReqItem_IsEnabled() const {
    // A dish still cooking counts too, though OrderReqItem_GetResult answers Fail for it until it
    // reaches Cook. A burnt one is not offered.
    return CookLevel == E_CookLevel::Merge || CookLevel == E_CookLevel::Cook;
}

E_OrderGiveResult CookAreaMachine::OrderReqItem_GetResult() const {
    return CookLevel == E_CookLevel::Cook ? E_OrderGiveResult::Success : E_OrderGiveResult::Fail;
}

Vec2 CookAreaMachine::GetPos() const {
    return Point->Tr->Position();
}

bool CookAreaMachine::Fail_TryGetArea(Vec2& position, Vec2& size) {
    position = GetPos();
    size = {Rect->SIZE_X, Rect->SIZE_Y};
    return true;
}

Node* CookAreaMachine::InputTr() const {
    return _unitSpriteTr;
}

void CookAreaMachine::Input_OnDragStart(bool) {
    // A dish can be caught again on its way back.
    Tween::KillAll(_unitSpriteTr);
    _unitSpriteTr->SetParent(nullptr);
    Tween::Scale(_unitSpriteTr, TweenSetting().CookDragLocalScale, TweenSetting().CookDragScaleDuration);
    UnitSprite->SetSortingLayer(SortingLayer::UI);
    UnitSprite->SetSortingOrder(DRAG_SORTING_ORDER);
}

void CookAreaMachine::Input_OnDrag(Vec2 position) {
    _unitSpriteTr->SetPosition(position);
}

void CookAreaMachine::Input_OnDragEnd() {
    const MergeTweenSetting& setting = TweenSetting();
    Tween::KillAll(_unitSpriteTr);
    Tween::Scale(_unitSpriteTr, _unitSpriteLocalScale, setting.UnitReturnSpeed).SetEase(setting.UnitReturnEase);
    // The sprite has no parent yet, so the target is a world position: a parent at (3, 2) and a
    // local place of (0, 0.5) give (3, 2.5). ResetUnitSprite then sets the exact local values.
    Tween::Move(_unitSpriteTr, _unitSpriteParent->Position() + _unitSpriteLocalPos, setting.UnitReturnSpeed)
        .SetEase(setting.UnitReturnEase)
        .OnComplete(Bind(this, [this] { ResetUnitSprite(); }));
}

void CookAreaMachine::ResetUnitSprite() {
    Tween::KillAll(_unitSpriteTr);
    // The parent comes first, because the position and scale below are relative to it.
    if (_unitSpriteTr->Parent() != _unitSpriteParent) _unitSpriteTr->SetParent(_unitSpriteParent, Node::Keep::Local);
    _unitSpriteTr->SetLocalPosition(_unitSpriteLocalPos);
    _unitSpriteTr->SetLocalScale(_unitSpriteLocalScale);
    UnitSprite->SetSortingLayer(SortingLayer::Default);
    UnitSprite->SetSortingOrder(_unitSpriteSortingOrder);
}
