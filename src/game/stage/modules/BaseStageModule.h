#pragma once

#include <memory>
#include <string>

#include "data/Enums.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

class CookAreaMachine;
class ICookModuleListener;
class IInputUnit;
class MergeUnit;
struct Table_Merge_Data;
enum class E_InputUnitType : int32_t;

namespace Game::Order {
class Order;
class OrderElement;
enum class E_OrderResult : int32_t;
}  // namespace Game::Order

// The rules of one running stage. This base makes no orders and allows nothing, so that a kind of stage overrides only
// what it has. A module lives from one reset to the next; bind to it whatever may call back later. Positions are in the
// world.
class BaseStageModule : public Object {
public:
    virtual Task<> SetStage() { return {}; }
    virtual void StartStage() {}

    // The order of the next customer at a place of the counter, or null.
    virtual std::shared_ptr<Game::Order::Order> GetOrderInstance(int /*slot*/) { return nullptr; }

    // A refusal shows its own toast.
    virtual bool GetCookPossible(const Table_Merge_Data*) { return false; }
    virtual int GetMaxMergeLevel() const { return 999; }
    virtual std::string GetOrderUIResourceName() const { return "UI_Order_List"; }
    virtual int GetMaxCustomersOnField() const;
    virtual void SpawnUnit(E_MergeType, Vec2 /*spawnerPosition*/) {}
    virtual void ApplyOrderFinishResult(Game::Order::Order*, Game::Order::E_OrderResult) {}
    virtual void ApplyOrderElemResult(E_OrderGiveResult, int /*earnedCoins*/) {}

    // A refusal shows its own toast.
    virtual bool GetIsMergeAvailableData(const Table_Merge_Data*) { return false; }

    virtual void Input_ProcessClick(Vec2, IInputUnit*) {}
    virtual bool Input_IsDragPossible(E_InputUnitType) const { return false; }
    virtual void Input_ProcessDragStart(Vec2, IInputUnit*) {}
    virtual void Input_ProcessDragEnd(Vec2, IInputUnit*) {}

    // The unit is null when the cell was emptied.
    virtual void OnPutUnit(int /*x*/, int /*y*/, MergeUnit*) {}
    virtual void OnCookMachineLevelChange(CookAreaMachine*) {}
    virtual void OnAddCookTime(ICookModuleListener*, int /*seconds*/) {}
    virtual void OnMergeSuccess(Vec2 /*mergedPosition*/) {}

    // A tapped, cooked item fits no order.
    virtual void OnCookGiveOrderFail(ICookModuleListener*) {}

protected:
    // Refuses the top level of a group, with a toast.
    static bool CheckBelowTopLevel(const Table_Merge_Data* unit);
};
