#pragma once

#include "engine/canvas/Image.h"
#include "ui/framework/widgets/UIText.h"

// One counter of a HUD: an icon, a value, and for some a gauge and a point that flying icons aim at.
struct StatusBar {
    Handle<Image> Icon;
    Handle<Node> IconCenter;
    Handle<UIText> ValueText;
    Handle<Image> Bar;

    FIELDS(Icon, Optional(IconCenter), ValueText, Optional(Bar));
};
