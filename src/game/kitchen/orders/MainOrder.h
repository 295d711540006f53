#pragma once

#include "game/kitchen/orders/Order.h"

namespace Game::Order {

// An order of the early main stages, whose customer waits for ever.
class MainOrder : public Order {
protected:
    void OnReady() override { OnOffTimeBar(false); }
    void OnExit() override { SendCustomerAway(); }
};

}  // namespace Game::Order
