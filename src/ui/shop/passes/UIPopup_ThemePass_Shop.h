#pragma once

#include "ui/shop/passes/UIPopup_PassShop.h"

// Offers a restaurant's pass. Unlike the other two, it also grants the goods that it shows.
class UIPopup_ThemePass_Shop : public UIPopup_PassShop {
    COMPONENT(UIPopup_ThemePass_Shop)

protected:
    void SetUI() override;
    void Purchase() override;

private:
    Task<> SetThemeIcon(const Table_SeasonPassCtrl_Data* pass);

    Handle<Image> ThemeIcon;
};
