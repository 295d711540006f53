#pragma once

#include <map>

#include "app/CommonPool.h"
#include "game/kitchen/customers/Customer.h"

// Makes the counter's customers and keeps them, and their figures, for reuse. Positions are in the counter's space.
class CustomerHandler : public Object {
public:
    void Init(Customer* baseCustomer, Node* area, int preSpawnCount, float speed, Vec2 baseScale);

    // Customers appear at (sideX, y) and leave at (-sideX, y).
    void UpdateCustomerPoints(float sideX, float y);

    // A customer at the spawn point; null, with an error, when there is no row.
    Customer* GenerateCustomer(E_CustomerType type, Vec2 readyPos);
    Customer* GenerateCustomer(const Table_Customer_Data* data, Vec2 readyPos);
    static const Table_Customer_Data* GetRandomCustomerData(E_CustomerType type);

    // The figures of a row, usable once the pool says IsInit. Null for an unknown row.
    CommonPool<ResourceAsset>* StartLoadAsset(int customerIndex);
    void ReturnAsset(const std::string& name, ResourceAsset* visual);

    void KillCustomer(Customer* customer) { _customerPool.Push(customer); }
    void KillAllCustomers() { _customerPool.PushAll(); }

private:
    CommonPool<Customer> _customerPool;
    std::map<std::string, CommonPool<ResourceAsset>> _customerAssetPool;
    Handle<Node> _customerAssetParent;
    Vec2 _customerSpawnPos;
    Vec2 _customerExitPos;
    Vec2 _customerBaseScale{1, 1};
    float _customerSpeed = 0;
};
