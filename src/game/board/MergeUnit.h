#pragma once

#include <map>

#include "app/VFXObject.h"
#include "engine/animation/Tween.h"
#include "engine/core/Vec2Int.h"
#include "engine/scene/Component.h"
#include "game/board/IInputUnit.h"
#include "game/board/MergeUnitRef.h"
#include "game/kitchen/ICookModuleListener.h"
#include "game/kitchen/IOrderReqItem.h"
#include "game/stage/IRefrigeratorItem.h"

class SortingGroup;
class SpriteRenderer;
struct MergeTweenSetting;

// One piece on the board: a raw food or drink, a coin, a bread or a spawner. Its home always sits on its cell; its
// body, a child of the home, carries the picture and does all the moving. Units are pooled, so keep a MergeUnitRef.
class MergeUnit : public Component,
                  public IOrderReqItem,
                  public IRefrigeratorItem,
                  public ICookModuleListener,
                  public IInputUnit {
    COMPONENT(MergeUnit)

public:
    // None is in the pool. Holding_Auto slides towards a Locked unit, both at the hands of auto-merge.
    NESTED_ENUM(E_UnitState, int32_t, None, Wait, Holding_Auto, Holding_User, Locked);
    NESTED_ENUM(E_UnitType, int32_t, None, Unit, Spawner);

    using UnitDelegate = std::function<void(MergeUnit*)>;

    MergeUnit();
    ~MergeUnit() override;

    // The pool's hooks.
    void Init();
    void OnPop();
    void OnPush();
    void ResetUnit();

    // New data does not show until it is applied.
    const Table_Merge_Data* MergeData() const { return _mergeData; }
    void SetData(const Table_Merge_Data* data);
    void ApplyData();

    E_UnitType UnitDataType() const { return _unitDataType; }
    E_CookLevel UnitCookLevel() const { return _unitCookLevel; }
    void SetUnitCookingLevel(E_CookLevel level);
    void SetIsMatch(bool isMatch);

    void SetIndex(int x, int y) { Index = {x, y}; }

    // Moves the home and leaves the body where it is.
    void SetRootPos(Vec2 position);
    Vec2 GetRootPos() const { return _rootTr->Position(); }
    Vec2 GetMovePos() const { return _moveTr->Position(); }

    E_UnitState UnitState() const { return _unitState; }
    void SetUnitState(E_UnitState state);
    void SetSortingOrderByState();

    // A held unit stays above the board, whatever is asked.
    void SetSortingOrder(int order);

    bool IsTouchReady() const;
    bool IsMergeReady() const;
    bool IsCookReady() const;
    bool IsHolding() const;

    // Gives up its cell but stays visible.
    void Disconnect();

    // Leaves the board for the pool. Harmless once it is there.
    void Kill();

    // Stops the body where it is, or stops it and snaps it home.
    void KillTween();
    void KillMove();
    void ResetPosition();
    void ResetScale();

    // Each replaces the running one.
    void Tween_Spawn_Arch(Vec2 spawnerPosition);
    void Tween_Return();
    void Tween_OnAttachCursor();
    void Tween_MergeInduce(Vec2 direction);
    void Tween_StartMerge(Vec2 target);
    void Tween_LevelUpResult();

    // Shows the new data and removes `absorbed` once that has flown in, or at once when cut short.
    void Tween_MergeResult(MergeUnit* absorbed);

    int OrderReqItem_GetIndex() const override;
    E_OrderReqPriority OrderReqItem_GetPriority() const override { return E_OrderReqPriority::MergeUnit; }
    bool OrderReqItem_IsEnabled() const override;
    void OrderReqItem_SetIsMatch(bool isMatch) override { SetIsMatch(isMatch); }
    E_OrderGiveResult OrderReqItem_GetResult() const override;
    void OrderReqItem_OnGiveOrderSuccess() override { Kill(); }
    bool OrderReqItem_IsListenAutoBoost() const override;
    Vec2 GetPos() const override { return GetMovePos(); }

    int Refrigerator_GetIndex() const override { return OrderReqItem_GetIndex(); }
    E_CookLevel Refrigerator_GetLevel() const override { return _unitCookLevel; }

    // Only machines cook. This role lets the stage rules serve a tapped bread as they serve a machine's dish.
    CookModule* GetCookModule() override;
    Component* GetCookBehaviour() override { return this; }
    IFailTypeListener* FailListener() override { return nullptr; }
    int Cook_GetModuleIndex() const override { return 0; }
    int Cook_GetUnitIndex() const override { return OrderReqItem_GetIndex(); }
    E_CookLevel Cook_GetLevel() const override { return _unitCookLevel; }
    Vec2 Cook_GetPos() const override { return GetRootPos(); }
    void OnCookStart(const Table_Merge_Data*) override {}
    void OnCookLevelUpdate(E_CookLevel) override {}
    void OnCookProcess(float) override {}
    void OnCookComplete(bool) override {}
    void Cook_SetEmpty() override { Kill(); }

    E_InputUnitType InputType() const override { return E_InputUnitType::MergeUnit; }
    Node* InputTr() const override { return _moveTr; }
    int InputIndex() const override;
    IRefrigeratorItem* RefrigeratorItem() override { return this; }
    void Input_OnDragStart(bool isUserDrag) override;
    void Input_OnDrag(Vec2 position) override { _moveTr->SetPosition(position); }
    void Input_OnDragEnd() override;
    void Input_OnDragCancel() override;
    void Input_Kill() override { Kill(); }
    bool Input_IsMoveReady() const override { return IsTouchReady(); }

    // Its cell, or (-1, -1) while it stands on none.
    Vec2Int Index{-1, -1};

    // Set by the board when its pool makes the unit.
    const MergeTweenSetting* TweenSetting = nullptr;
    UnitDelegate OnUnitDataSetEvent;
    UnitDelegate OnUnitCookLevelChangeEvent;
    UnitDelegate OnUnitDisconnectEvent;
    UnitDelegate OnUnitKillEvent;
    UnitDelegate OnUnitTweenStart;
    UnitDelegate OnUnitTweenEnd;

private:
    friend class MergeUnitRef;

    bool IsRawUnit() const;
    void UpdateSprite();

    void UpdateVFX();
    void ShowLoopVFXInUnit(const std::string& name, int sortingOrder);
    void KillAllVFX();
    void ShowSmokeVFX();

    // Makes way for a new tween, which is built afterwards and handed to Play.
    void OnStartTween();
    void Play(const Tween& tween);
    void OnTweenEnd();
    Tween MoveHome(float seconds, Ease ease) const;
    void AppendPop(const Tween& sequence) const;

    Handle<Node> _rootTr;
    Handle<Node> _moveTr;
    Handle<SortingGroup> _sortingGroup;
    Handle<SpriteRenderer> _unitSprite;
    Handle<SpriteRenderer> _checkMark;

    E_UnitState _unitState = E_UnitState::None;
    const Table_Merge_Data* _mergeData = nullptr;
    E_CookLevel _unitCookLevel = E_CookLevel::None;
    E_UnitType _unitDataType = E_UnitType::None;
    std::unique_ptr<CookModule> _cookModule;
    Tween _sequence;
    std::map<std::string, VFXHandle> _runningVFXs;

    // Renewed at every return to the pool.
    Lifetime _stay;
};
