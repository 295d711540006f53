#pragma once

#include <map>
#include <vector>

#include "app/OrderedSet.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/kitchen/IBoostListener.h"

class BoostElement;
class MergeUnit;
class UIOverlay_GameManualBoost;
struct Table_Boost_Data;
struct Table_Item_Data;

// The boosts of a stage. Auto boosts start at the reset or from the pause popup and last for the stage; whoever they
// affect asks IsBoostRunning. A manual boost is armed from the HUD and holds the stage until it is aimed or cancelled.
class BoostHandler : public Object {
public:
    struct ManualBoost {
        void Set(BoostElement* slot, const Table_Item_Data* item);
        void Clear() { *this = {}; }

        Handle<BoostElement> Element;
        bool IsAvaliable = false;  // Armed.
        const Table_Item_Data* ItemData = nullptr;
        const Table_Boost_Data* BoostData = nullptr;
    };

    void ResetBoost();

    // Items to start at the next reset, and at that one only.
    void ReserveAutoBoost(std::vector<int> itemIndexes) { _reservedAutoBoosts = std::move(itemIndexes); }

    // Uses the item up, unless a boost of its kind is running already.
    void AddAutoBoostByItem(const Table_Item_Data* item);
    bool AddAutoBoost(int boostIndex);

    void AddRunningBoost(E_BoostAttribute attribute, float value);
    void RemoveRunningBoost(E_BoostAttribute attribute);
    bool IsBoostRunning(E_BoostAttribute attribute) const { return _runningBoosts.contains(attribute); }
    bool IsBoostRunning(E_BoostAttribute attribute, float& value) const;

    void AddBoostListener(IBoostListener* listener) { _boostListeners.Add(listener); }
    void RemoveBoostListener(IBoostListener* listener) { _boostListeners.Remove(listener); }

    // The manual flow. The slot may be null, as may the unit under the tap.
    void OnClickManualBoost(BoostElement* slot, const Table_Item_Data* item);
    void OnStartManualBoost(UIOverlay_GameManualBoost* overlay);
    void OnInput_ManualBoost(Vec2 position, MergeUnit* unit);
    void OnManualBoostSuccess();
    void OnExitManualBoost();

    ManualBoost RunningManualData;

private:
    void Notify(E_BoostAttribute attribute, bool enabled, float value);
    void AimAtField();
    void ChooseMassUnitAmount();
    void OfferToCancelMassUnit();
    bool TryMergeStep(MergeUnit* unit);
    bool TryPatienceUp(Vec2 position);

    std::map<E_BoostAttribute, float> _runningBoosts;
    OrderedSet<Handle<IBoostListener>> _boostListeners;
    std::vector<int> _reservedAutoBoosts;
};
