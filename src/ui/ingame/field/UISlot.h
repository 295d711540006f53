#pragma once

#include "ui/framework/widgets/UIList.h"

// A list row with no behaviour of its own.
class UISlot : public Component, public IUIListItem {
    COMPONENT(UISlot)
};
