#pragma once

#include "ui/shop/passes/UIPopup_PassTrack.h"

// The pass of one restaurant, which never expires. Its gauge keeps the points of a step until that step is claimed,
// and so may read more than full.
//
// Open parameter: "SeasonPassCtrlData" (const Table_SeasonPassCtrl_Data*); the current restaurant's without it.
class UIPopup_ThemeReward : public UIPopup_PassTrack {
    COMPONENT(UIPopup_ThemeReward)

protected:
    void OnUIOpen() override;
    bool IsOwned() const override;
    void ShowTrack() override { SetUI(); }
    void RecieveReward(Step row, bool premium) override;

private:
    void SetUI();
    Task<> SetMainBG(std::string key);

    Handle<Image> themeBG;
    Handle<Image> themeIcon;
    int _themeid = 0;
};
