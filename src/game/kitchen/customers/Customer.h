#pragma once

#include "data/Enums.h"
#include "game/kitchen/customers/CustomerAsset.h"
#include "game/stage/GameCoroutine.h"

class CustomerHandler;
class SortingGroup;
struct Table_Customer_Data;

// A pooled visitor, who walks in to a place of the counter, waits while an order is open, and walks out. The figure is
// loaded by the customer's row and may come late or never; walks and orders do not depend on it.
class Customer : public Component {
    COMPONENT(Customer)

public:
    void Init(CustomerHandler* handler);
    void ActivateCustomer(const Table_Customer_Data* data);
    void OnPush();

    // The walk in waits for StartMoveIn. At the end of the walk out the customer goes back to the pool.
    void MoveIn(Action onArrive);
    void StartMoveIn() { _isMoveActive = true; }
    void MoveOut(bool isSuccess);

    void OnGiveOrder(E_OrderGiveResult result);
    void SetDanger(bool isDanger);
    void SetIsArrive(bool isArrived);

    float GetCostumeBuffValue(E_CustomerBuffType type) const;
    bool IsAssetSet() const { return Asset != nullptr; }

    void SetLocalPosition(Vec2 position) { _moveTr->SetLocalPosition(position); }
    void OnSpawn(Vec2 position) { SetLocalPosition(position); }
    void SetBaseScale(Vec2 scale) { _scaleTr->SetLocalScale(scale); }
    void SetSortingOrder(int order);
    void SetCustomerIndex(int place) { IndexInOrder = place; }
    Node* BaseTr() const { return _baseTr; }

    std::unique_ptr<CustomerAsset> Asset;
    int IndexInOrder = 0;  // Its place at the counter.
    const Table_Customer_Data* Data = nullptr;

    // In the counter's space.
    Vec2 ReadyPos;
    Vec2 ExitPos;
    float Speed = 0;

private:
    Routine ISetAsset();
    void SetMove(Vec2 destination, bool isActiveOnStart, Action onComplete);
    void StopMove();
    bool TryBecomeTutorialCustomer();

    Handle<CustomerHandler> _customerHandler;
    Handle<Node> _moveTr;
    Handle<Node> _scaleTr;
    Handle<Node> _baseTr;
    Handle<SortingGroup> _sortingGroup;
    bool _isMoveActive = false;
    GameCoroutinePtr _moveRoutine;
    bool _hasArrived = false;
};
