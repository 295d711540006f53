/*
 * Gathers the stage's whole order list into a single order, and adapts the mission display and the
 * win reward to it. The queue is only read, not rotated as in an ordinary stage.
 */
#include "game/stage/modules/MainBonusStageModule.h"

#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "game/kitchen/orders/BonusOrder.h"
#include "ui/ingame/hud/UIBase_Game_Status.h"

using namespace Game::Order;

std::shared_ptr<Order> MainBonusStageModule::GetOrderInstance(int slot) {
    if (!CheckHasOrders()) return nullptr;

    std::vector<OrderElement> elements;
    for (const Table_StageOrder_Data* row : OrderDataQueue)
        std::ranges::move(GetNewOrderElements(row), std::back_inserter(elements));

    auto order = std::make_shared<BonusOrder>();
    // The front row exists, as CheckHasOrders has refused an empty queue; it alone decides the
    // customer.
    order->Init(slot, OrderDataQueue.front()->CustomerType, std::move(elements));
    return order;
}

void MainBonusStageModule::OnMissionValueUpdate(E_StageMissionType, int count, int) {
    // Shows the bare count, without a target or a bar.
    if (StatusUI) StatusUI->UpdateMissionUI(std::to_string(count));
}

void MainBonusStageModule::GiveStageSuccessResult() {
    // The ordinary reward is given first, and the gem discount comes on top.
    MainStageModule::GiveStageSuccessResult();
    GiveItemReward(DefineUtil::ITEMID_GEMDISCOUNT, TableManager::Config_Setting->GemDiscountTime);
}
