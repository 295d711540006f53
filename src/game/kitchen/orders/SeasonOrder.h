#pragma once

#include "game/kitchen/orders/Order.h"

namespace Game::Order {

// An order of the season stage. It is saved as it stands, so that its customer is still there on the next visit.
class SeasonOrder : public Order {
public:
    void SaveUserOrder();

protected:
    void OnReady() override;
    void OnGive() override { SaveWhileRunning(); }
    void OnExit() override;

private:
    // Not while the saved orders are being restored.
    void SaveWhileRunning();
};

}  // namespace Game::Order
