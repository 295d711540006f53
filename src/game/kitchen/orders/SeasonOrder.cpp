/*
 * Mirrors a season order into the user's season data while the stage is in RUN, and removes the
 * copy on exit. SaveUserOrder writes the whole order each time, so it needs _customerData to be
 * set.
 */
#include "game/kitchen/orders/SeasonOrder.h"

#include "data/tables/StageRecords.h"
#include "game/stage/GameScene.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

namespace Game::Order {

void SeasonOrder::SaveUserOrder() {
    UD_SeasonOrder saved{.AreaIndex = Index, .CustomerIndex = _customerData->Index};
    for (const OrderElement& element : Elems) {
        saved.Elements.push_back({element.Unit->Index, element.CurrentCount, element.TargetCount});
    }
    UserDataManager::Inst->Season->SaveOrderStatus(std::move(saved));
}

void SeasonOrder::SaveWhileRunning() {
    if (GameScene::Inst->GameState() == E_GameState::RUN) SaveUserOrder();
}

void SeasonOrder::OnReady() {
    OnOffTimeBar(false);
    SaveWhileRunning();
}

void SeasonOrder::OnExit() {
    // The same Index that SaveUserOrder stores as AreaIndex.
    UserDataManager::Inst->Season->RemoveOrder(Index);
    SendCustomerAway();
}

}  // namespace Game::Order
