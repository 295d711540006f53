#pragma once

#include "ui/framework/UIPopup.h"

// Explains the monthly pass. All of it is in the prefab.
class UIPopup_MonthlyPass_Info : public UIPopup {
    COMPONENT(UIPopup_MonthlyPass_Info)
};
