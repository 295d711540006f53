#pragma once

#include "game/stage/modules/MainStageModule.h"

// A bonus stage: one customer orders every dish of the stage's list at once, and that order's end is the stage's. A win
// also brings a spell of cheaper gems.
class MainBonusStageModule : public MainStageModule {
public:
    std::shared_ptr<Game::Order::Order> GetOrderInstance(int slot) override;
    std::string GetOrderUIResourceName() const override { return "UI_Order_List_Bonus"; }
    int GetMaxCustomersOnField() const override { return 1; }
    void ApplyOrderFinishResult(Game::Order::Order*, Game::Order::E_OrderResult) override { FinishStage(); }

protected:
    void GiveStageSuccessResult() override;
    void OnMissionValueUpdate(E_StageMissionType type, int count, int target) override;
};
