#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Image;

// The dial above something that cooks. It fills once while the dish cooks and once more until it burns.
class UI_CookBubble : public Component {
    COMPONENT(UI_CookBubble)

public:
    // `isNoBurn` is what holds for this dish, whatever boost runs by now.
    void SetCookLevel(E_CookLevel level, bool isNoBurn);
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
