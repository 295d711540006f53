#pragma once

#include <optional>

#include "data/BoostElementDataGroup.h"
#include "ui/framework/widgets/BaseElements.h"
#include "ui/framework/widgets/UIList.h"

class Animator;
class UIText;

// One boost slot: the boost's icon with the owned count, an offer to buy or a timed item's countdown, and a lock until
// the tutorial has introduced it. What a tap does is up to the screen that owns the slot.
class BoostElement : public BaseElements, public IUIListItem {
    COMPONENT(BoostElement)

public:
    NESTED_ENUM(E_BoostElemState, int32_t, None, NeedBuy, Ready, Infinite);
    using SlotAction = std::function<void(BoostElement*)>;

    // Resets the lock and the selection; the next Refresh decides the state. The countdown runs on `host`.
    void Set(Component* host, int stageIndex, const BoostElementDataGroup& data, SlotAction clickAction);
    void Refresh();
    void ApplyState(E_BoostElemState state);
    void SetLocked(bool isLocked);
    void SetSelected(bool isSelected);
    void ShowBuyPopup();
    void OnOffRunningAnim(bool isOn);

    // What a tutorial step does in place of a tap: the slot counts as ready whatever the player owns.
    void ClickAsReady();

    const std::optional<BoostElementDataGroup>& Data() const { return _data; }
    // The timed item while it runs, else the counted one.
    const Table_Item_Data* ItemData() const { return _itemData; }
    E_BoostElemState State() const { return _state; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }

protected:
    void OnCreate() override;

private:
    void SetCurrentItemData(const BoostElementDataGroup& data);
    void ResetElement();
    void OnClick();
    void OnClick_Info();
    Routine CountDown(double seconds);

    Handle<Node> _layerLock;
    Handle<Node> _layerNormal;
    Handle<UIButton> _buttonInfo;
    std::vector<Handle<Node>> _selectedObjs;
    Handle<Node> _layerNeedBuy;
    Handle<Node> _layerReady;
    Handle<Node> _layerInfinite;
    Handle<UIText> _textInfiniteTimer;
    Handle<UIText> _textQuantity;
    Handle<Animator> _boostOnAnimator;
    Handle<Node> _boostOnAnimObj;

    std::optional<BoostElementDataGroup> _data;
    const Table_Item_Data* _itemData = nullptr;
    bool _isSelected = false;
    bool _isLocked = false;
    E_BoostElemState _state = E_BoostElemState::None;
    Task<> _unlimitRoutine;
    SlotAction _clickAction;
    Handle<Component> _behaviour;
};
