#pragma once

#include "game/kitchen/orders/Order.h"

namespace Game::Order {

// The order of a bonus stage's only customer, who stays and orders again.
class BonusOrder : public Order {
protected:
    void OnReady() override { OnOffTimeBar(false); }
    void OnExit() override;
};

}  // namespace Game::Order
