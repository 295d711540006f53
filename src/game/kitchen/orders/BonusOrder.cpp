/*
 * Keeps the customer at the end of a bonus order and, after BonusCustomerOrderTime has passed,
 * passes that same customer to OnMakeNextOrder for another order.
 */
#include "game/kitchen/orders/BonusOrder.h"

#include "data/TableManager.h"
#include "game/kitchen/customers/Customer.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"

namespace Game::Order {

void BonusOrder::OnExit() {
    GameScene::Inst->Routine->StartGameRoutine(Customer, [self = shared_from_this()](float& elapsed) {
        if (elapsed < TableManager::Config_Setting->BonusCustomerOrderTime) return false;
        Invoke(self->OnMakeNextOrder, self->Customer);
        return true;
    });
}

}  // namespace Game::Order
