/*
 * Draws customers and their figures from pools. Init has to come first, because it fills the
 * customer pool and stores the speed and scale that GenerateCustomer copies into a customer, along
 * with the current points. Figures have one pool per asset name, filled asynchronously on the
 * first request, so StartLoadAsset may hand back a pool that is still loading.
 */
#include "game/kitchen/customers/CustomerHandler.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/core/Random.h"

void CustomerHandler::Init(Customer* baseCustomer, Node* area, int preSpawnCount, float speed, Vec2 baseScale) {
    _customerSpeed = speed;
    _customerBaseScale = baseScale;
    _customerAssetParent = Node::Create("CustomerAssets", area);
    _customerAssetParent->SetLocalScale({});

    _customerPool.Init(baseCustomer, [this](Customer* made) { made->Init(this); }, nullptr, &Customer::OnPush);
    // Taking them all before any goes back makes the pool create that many separate customers.
    for (int i = 0; i < preSpawnCount; ++i) _customerPool.Pop();
    _customerPool.PushAll();
}

// A customer is given its points on being generated, so a change here applies to those generated
// later.
void CustomerHandler::UpdateCustomerPoints(float sideX, float y) {
    _customerSpawnPos = {sideX, y};
    _customerExitPos = {-sideX, y};
}

const Table_Customer_Data* CustomerHandler::GetRandomCustomerData(E_CustomerType type) {
    std::vector<const Table_Customer_Data*> candidates;
    for (const Table_Customer_Data& row : TableManager::Customer->Rows()) {
        if (row.Type == type) candidates.push_back(&row);
    }
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

Customer* CustomerHandler::GenerateCustomer(E_CustomerType type, Vec2 readyPos) {
    const Table_Customer_Data* data = GetRandomCustomerData(type);
    if (data) return GenerateCustomer(data, readyPos);
    Util::LogError(fmt::format("[Customer] CustomerData Get Fail : {0}", type));
    return nullptr;
}

Customer* CustomerHandler::GenerateCustomer(const Table_Customer_Data* data, Vec2 readyPos) {
    if (!data) {
        Util::LogError("[Customer] CustomerData Get Fail");
        return nullptr;
    }
    Customer* customer = _customerPool.Pop();
    if (!customer) return nullptr;
    customer->SetBaseScale(_customerBaseScale);
    customer->ActivateCustomer(data);
    customer->ReadyPos = readyPos;
    customer->ExitPos = _customerExitPos;
    customer->Speed = _customerSpeed;
    // Comes last, when this visit's row, points and speed have replaced those of an earlier one.
    customer->OnSpawn(_customerSpawnPos);
    return customer;
}

CommonPool<ResourceAsset>* CustomerHandler::StartLoadAsset(int customerIndex) {
    const Table_Customer_Data* data = TableManager::Customer->Find(customerIndex);
    if (!data) return nullptr;
    // Rows with the same Default share a pool, and its address stays valid as the map grows.
    const auto [entry, isNew] = _customerAssetPool.try_emplace(data->Default);
    if (isNew) entry->second.InitAsync("Game/Customer/" + data->Default, _customerAssetParent);
    return &entry->second;
}

void CustomerHandler::ReturnAsset(const std::string& name, ResourceAsset* visual) {
    if (const auto pool = _customerAssetPool.find(name); pool != _customerAssetPool.end()) pool->second.Push(visual);
}
