/*
 * Registers a popup that adds no fields or behaviour to UIPopup.
 */
#include "ui/shop/passes/UIPopup_MonthlyPass_Info.h"

REGISTER_COMPONENT(UIPopup_MonthlyPass_Info, UIPopup)
