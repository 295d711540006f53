#pragma once

#include "ui/framework/UIPopup.h"

// Asks how a mission swap is to be paid: with an advertisement, a few times a day, or with a gem. The opener pays.
//
// Open parameters: "viewcount" (int), today's swaps by advertisement; "YesAction" for the advertisement and "NoAction"
// for the gem.
class UIPopup_DailyMissionRefresh : public UIPopup {
    COMPONENT(UIPopup_DailyMissionRefresh)

public:
    static constexpr int GEM_PRICE = 1;

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void OnClick_AdsView();
    void OnClick_Diamond();

    Handle<Image> _icon;
    Handle<UIButton> _gemButton;
    Handle<UIButton> _adsButton;
    Action _adsAction;
    Action _gemAction;
    int _viewcount = 0;
    int _viewMaxCount = 0;
};
