/*
 * Lets the cook run, the counter, the refrigerator and the field's input work on one machine
 * through separate interfaces. UnitData and CookLevel are the state they share, and the getters of
 * the interfaces read from these. A dish that is served or removed goes through Clear, and the
 * run's reports through OnCookLevelUpdate, so both end in SetCookingLevel and the counter and the
 * stage hear of the change.
 */
#pragma once

#include <string_view>

#include "game/board/IInputUnit.h"
#include "game/kitchen/CookModule.h"
#include "game/kitchen/ICookModuleListener.h"
#include "game/kitchen/IOrderReqItem.h"
#include "game/stage/IFailTypeListener.h"
#include "game/stage/IRefrigeratorItem.h"

class Animator;
class FieldRect;
class MachinePoint;
class SpriteRenderer;
class UI_CookBubble;

// One cooking machine, for the length of one stage. It shows its dish, smoke and progress bubble as its CookModule
// reports, offers the dish to the counter, and lets a cooked one be dragged away.
class CookAreaMachine : public Object,
                        public ICookModuleListener,
                        public IOrderReqItem,
                        public IRefrigeratorItem,
                        public IFailTypeListener,
                        public IInputUnit {
public:
    // The nodes that a machine's prefab provides.
    static constexpr std::string_view NAME_SPRITE = "UnitSprite";
    static constexpr std::string_view NAME_BUBBLETR = "BubbleTr";
    static constexpr std::string_view NAME_MACHINEANIM = "Machine_Ani";
    // The blank after the underscore is part of the name that is looked up.
    static constexpr std::string_view NAME_SMOKE_NORMAL = "Fx_ Smoke";
    static constexpr std::string_view NAME_SMOKE_BURN = "Fx_Smoke_Burn";

    // `visual` is the theme's machine, already on the point's stand.
    CookAreaMachine(MachinePoint* point, int order, Node* visual);
    // The running CookModule keeps a pointer to this object as its listener, so the machine must
    // stay at one address. CookArea therefore holds it by unique_ptr.
    CookAreaMachine(const CookAreaMachine&) = delete;

    void SetBubble(UI_CookBubble* bubble);
    // Has to be called again when the camera changes. Does nothing without a bubble or a place for
    // it.
    void PlaceBubble();

    // Empties it without telling anybody.
    void ResetMachine();
    // For changes during play, which others must hear of; ResetMachine is for taking the stage
    // down or setting it up.
    void SetCookingLevel(E_CookLevel level);
    void Clear() { SetCookingLevel(E_CookLevel::None); }

    CookModule* GetCookModule() override { return &_cookModule; }
    Component* GetCookBehaviour() override;
    IFailTypeListener* FailListener() override { return this; }
    int Cook_GetModuleIndex() const override { return Identifier; }
    int Cook_GetUnitIndex() const override;
    E_CookLevel Cook_GetLevel() const override { return CookLevel; }
    Vec2 Cook_GetPos() const override { return GetPos(); }
    void OnCookStart(const Table_Merge_Data* data) override;
    void OnCookLevelUpdate(E_CookLevel level) override { SetCookingLevel(level); }
    void OnCookProcess(float progress) override;
    void OnCookComplete(bool isFullComplete) override;
    void Cook_SetEmpty() override { Clear(); }

    // 0 while the machine is empty.
    int OrderReqItem_GetIndex() const override { return Cook_GetUnitIndex(); }
    E_OrderReqPriority OrderReqItem_GetPriority() const override { return E_OrderReqPriority::CookMachine; }
    bool OrderReqItem_IsEnabled() const override;
    void OrderReqItem_SetIsMatch(bool) override {}
    E_OrderGiveResult OrderReqItem_GetResult() const override;
    void OrderReqItem_OnGiveOrderSuccess() override { Clear(); }
    bool OrderReqItem_IsListenAutoBoost() const override { return true; }
    Vec2 GetPos() const override;

    int Refrigerator_GetIndex() const override { return Cook_GetUnitIndex(); }
    E_CookLevel Refrigerator_GetLevel() const override { return CookLevel; }

    bool Fail_TryGetArea(Vec2& position, Vec2& size) override;

    E_InputUnitType InputType() const override { return E_InputUnitType::CookUnit; }
    Node* InputTr() const override;
    int InputIndex() const override { return Identifier; }
    IRefrigeratorItem* RefrigeratorItem() override { return this; }
    void Input_OnDragStart(bool isUserDrag) override;
    void Input_OnDrag(Vec2 position) override;
    void Input_OnDragEnd() override;
    // Puts the dish back at once, without the return tween of Input_OnDragEnd.
    void Input_OnDragCancel() override { ResetUnitSprite(); }
    void Input_Kill() override { Clear(); }
    // True for a cooked dish alone, not for one that is still cooking or already burnt.
    bool Input_IsMoveReady() const override { return CookLevel == E_CookLevel::Cook; }

    // Made from the type and the order, and the key by which CookArea::GetTargetMachine finds the
    // machine.
    int Identifier = 0;
    E_MergeType Type = E_MergeType::None;
    Handle<MachinePoint> Point;
    Handle<FieldRect> Rect;
    Handle<SpriteRenderer> UnitSprite;
    Handle<Node> Tr_Bubble;
    Handle<::Animator> Animator;
    Handle<Node> Smoke_Normal;
    Handle<Node> Smoke_Burn;
    // Set by OnCookStart and null again after ResetMachine.
    const Table_Merge_Data* UnitData = nullptr;
    E_CookLevel CookLevel = E_CookLevel::None;
    Handle<UI_CookBubble> CookBubble;

private:
    void ShowSmoke();
    void OnOffAnim(bool isOn);
    void ResetUnitSprite();

    // Held by value, so it ends with the machine, and its destructor kills a run that would
    // otherwise call into a destroyed object.
    CookModule _cookModule;

    // The dish's resting place, to which a drag returns it.
    Handle<Node> _unitSpriteTr;
    // Remembered here because the sprite has no parent during a drag.
    Handle<Node> _unitSpriteParent;
    Vec2 _unitSpriteLocalPos;
    Vec2 _unitSpriteLocalScale;
    int _unitSpriteSortingOrder = 0;
};
