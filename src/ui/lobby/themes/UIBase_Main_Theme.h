#pragma once

#include "ui/framework/UIBase.h"
#include "ui/framework/widgets/UIList.h"
#include "ui/lobby/themes/InhouseElements.h"
#include "ui/lobby/themes/ThemeElements.h"

// The lobby's theme tab: a row for each restaurant, which leads to its pass, and below them the promotion tiles.
class UIBase_Main_Theme : public UIBase {
    COMPONENT(UIBase_Main_Theme)

public:
    void SetThemeUI();
    void SetInhouseUI();

protected:
    void OnUIOpen() override;

private:
    UIList<ThemeElements> themeElements;
    UIList<InhouseElements> inhouseElements;

    // Nothing drives these.
    Handle<Image> InhouseImage;
    Handle<UIButton> InhouseButton;
};
