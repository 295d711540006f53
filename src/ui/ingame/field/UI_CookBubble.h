#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Image;

// The dial above something that cooks. It fills once while the dish cooks and once more until it burns.
class UI_CookBubble : public Component {
    COMPONENT(UI_CookBubble)

public:
    // The cooked look follows the no-burn boost as it runs at the moment of the call.
    void SetCookLevel(E_CookLevel level);
    void SetCookProcess(float fraction);

private:
    Handle<Node> timer;
    Handle<Node> _icon_time;
    Handle<Node> _icon_burn;
    Handle<Node> _icon_NoBurn;
    Handle<Image> _cookBgImage;
    Handle<Image> _cookProgessImage;
    Color _bgCookingColor;
    Color _bgBurningColor;
    Color _barCookingColor;
    Color _barBurningColor;
    Color _barNoBurnColor;
};
