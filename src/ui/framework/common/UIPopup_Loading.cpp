/*
 * Registers the loading screen, which adds no behaviour to UIBase.
 */
#include "ui/framework/common/UIPopup_Loading.h"

REGISTER_COMPONENT(UIPopup_Loading, UIBase)
