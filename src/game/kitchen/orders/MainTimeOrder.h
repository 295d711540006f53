#pragma once

#include "game/kitchen/orders/MainOrder.h"
#include "game/stage/GameCoroutine.h"

namespace Game::Order {

// An order whose customer loses patience, grows angry and finally leaves. Every serve gives some patience back.
class MainTimeOrder : public MainOrder {
public:
    using E_OrderState = Game::Order::E_OrderState;

    // The patience that is used up.
    float ElapsedTime() const { return RealElapsedTime - AddTime; }

    // Starts the wait.
    void OrderWaitProcess();

    // Refills the patience and holds it there for a while.
    void AddOrderPatienceTimeByBoost();

    float GetHurryPriority() const override { return WaitTime - ElapsedTime(); }
    void OnUseManualBoost(E_BoostAttribute attribute, float value) override;

    float RealElapsedTime = 0;  // Since the customer arrived.
    float AddTime = 0;          // Given back so far.
    GameCoroutinePtr ProcessRoutine;
    GameCoroutinePtr EffectRoutine;
    float WaitTime = 0;
    float LikeRate = 0;  // The share of the patience within which a clear earns a like.

protected:
    void OnReady() override;
    void OnOrderLeftAfterGive() override;
    void OnExit() override;
    E_OrderResult GetOrderClearResult() const override;

private:
    bool StepPatience(float& elapsed);
    void ShowPatience(float waited);

    E_OrderState _lastState = E_OrderState::Default;
};

}  // namespace Game::Order
