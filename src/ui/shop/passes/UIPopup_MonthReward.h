#pragma once

#include "ui/shop/passes/UIPopup_PassTrack.h"

// The monthly pass. Won levels earn its points; the gauge shows those beyond the last step reached.
class UIPopup_MonthReward : public UIPopup_PassTrack {
    COMPONENT(UIPopup_MonthReward)

protected:
    void OnUIOpen() override;
    bool IsOwned() const override;
    void ShowTrack() override { SetUI(); }
    void RecieveReward(Step row, bool premium) override;

private:
    void SetUI();
    void UpdateTimer();
};
