#pragma once

#include "ui/framework/UIBase.h"

// A screen that blocks input while the player waits. It must have no animator of its own: it can be opened and closed
// in one frame.
class UIPopup_Loading : public UIBase {
    COMPONENT(UIPopup_Loading)
};
