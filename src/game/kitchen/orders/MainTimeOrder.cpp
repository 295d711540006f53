/*
 * Measures a customer's patience with a game timer. OnReady sets WaitTime and starts
 * ProcessRoutine, whose steps compare the patience used with WaitTime, update bar and mood, and
 * end the order when it runs out. Serves and the boost give patience back by raising AddTime,
 * leaving the timer's own count alone. The boost also pauses that timer until EffectRoutine is
 * done, and OnExit stops both.
 */
#include "game/kitchen/orders/MainTimeOrder.h"

#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"

namespace Game::Order {

namespace {

constexpr float WARNING_SHARE = 0.5f;
constexpr float DANGER_SHARE = 0.75f;

// A timer that the order keeps, and that therefore must not keep the order.
GameCoroutinePtr StartTimer(Order& order, GameRoutineHandler::GameRoutineDelegate step) {
    return GameScene::Inst->Routine->StartGameRoutine(GameScene::Inst->Field->Sell(),
                                                      [owner = order.weak_from_this(), step](float& elapsed) {
                                                          const auto alive = owner.lock();
                                                          // True ends the timer, so one whose order is gone
                                                          // stops by itself. The locked pointer also keeps the
                                                          // order alive through a step that finishes it.
                                                          return !alive || step(elapsed);
                                                      });
}

void StopTimer(GameCoroutinePtr& timer) {
    if (const GameCoroutinePtr stopped = std::exchange(timer, nullptr)) stopped->Kill();
}

}  // namespace

void MainTimeOrder::OnReady() {
    OnOffTimeBar(true);
    WaitTime = _customerData->WaitTime + GetCostumeBuffValue(E_CustomerBuffType::CustomerWaitTime);
    RealElapsedTime = 0;
    OrderWaitProcess();

    const bool countsLikes = GameScene::Inst->StageData->MissionType == E_StageMissionType::Like;
    // The setting is a percentage: 40 becomes 0.4.
    LikeRate = countsLikes ? TableManager::Config_Setting->CustomerLikeRate * 0.01f : 0;
    if (countsLikes && UI) UI->SetLike(LikeRate);
}

void MainTimeOrder::OrderWaitProcess() {
    _lastState = E_OrderState::Default;
    if (UI) UI->SetTimeBarColor(_lastState);
    const GameCoroutinePtr timer = StartTimer(*this, [this](float& elapsed) { return StepPatience(elapsed); });
    // A timer that is already over is not kept, so the boost finds no ProcessRoutine and does
    // nothing.
    if (timer->IsRunning()) ProcessRoutine = timer;
}

bool MainTimeOrder::StepPatience(float& elapsed) {
    RealElapsedTime = elapsed;
    const float waited = ElapsedTime();
    if (waited >= WaitTime) {
        elapsed = WaitTime;
        const auto isInTheAir = [](const OrderElement& element) {
            return element.ElemState == E_OrderElemState::Checked;
        };
        // An element still in the Checked state holds off the timeout.
        if (std::ranges::none_of(Elems, isInTheAir)) {
            Finish(E_OrderResult::TimeOut);
            return true;
        }
    }
    ShowPatience(waited);
    return false;
}

void MainTimeOrder::ShowPatience(float waited) {
    // With a WaitTime of 20, Warning begins above 10 and Danger above 15; exactly 10 is still
    // Default.
    const E_OrderState state = waited > DANGER_SHARE * WaitTime    ? E_OrderState::Danger
                               : waited > WARNING_SHARE * WaitTime ? E_OrderState::Warning
                                                                   : E_OrderState::Default;
    // Reacts to changes alone, in both directions, so a serve that gives patience back can also
    // calm the customer.
    if (state != _lastState) {
        if (Customer) Customer->SetDanger(state == E_OrderState::Danger);
        if (UI) UI->SetTimeBarColor(state);
        _lastState = state;
        Invoke(OnOrderStats, state);
    }
    if (UI) UI->SetTimeBarValue(WaitTime - waited, WaitTime);
}

void MainTimeOrder::OnOrderLeftAfterGive() {
    const float percent = TableManager::Config_Setting->CustomerOrderRate +
                          GetCostumeBuffValue(E_CustomerBuffType::CustomerOrderWaitTime);
    // Gives back no more than has been used. With a WaitTime of 20 and 25 percent, a serve returns
    // 5 seconds, or 3 if just 3 were used.
    AddTime += std::min(ElapsedTime(), percent * WaitTime * 0.01f);
}

E_OrderResult MainTimeOrder::GetOrderClearResult() const {
    // With a WaitTime of 30 and a LikeRate of 0.4, the like needs less than 12 seconds used.
    return ElapsedTime() < WaitTime * LikeRate ? E_OrderResult::Cleared_Like : E_OrderResult::Cleared;
}

void MainTimeOrder::OnExit() {
    StopTimer(ProcessRoutine);
    StopTimer(EffectRoutine);
    MainOrder::OnExit();
}

void MainTimeOrder::OnUseManualBoost(E_BoostAttribute attribute, float) {
    if (attribute == E_BoostAttribute::PatienceUp) AddOrderPatienceTimeByBoost();
}

void MainTimeOrder::AddOrderPatienceTimeByBoost() {
    if (!ProcessRoutine) return;
    // Makes ElapsedTime zero, and the pause keeps it there. The bar is redrawn by hand because the
    // paused timer no longer does it.
    AddTime = RealElapsedTime;
    ProcessRoutine->Pause();
    ShowPatience(0);

    // A second boost during the first starts the display time over.
    StopTimer(EffectRoutine);
    if (UI) UI->OnOffBoostEffect(true);
    EffectRoutine = StartTimer(*this, [this](float& elapsed) {
        if (elapsed < TableManager::Config_Setting->BoostWaitingDisplayTime) return false;
        if (UI) UI->OnOffBoostEffect(false);
        ProcessRoutine->Play();
        EffectRoutine = nullptr;
        return true;
    });
}

}  // namespace Game::Order
