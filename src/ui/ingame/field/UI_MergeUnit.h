#pragma once

#include "ui/ingame/field/UI_CookBubble.h"

// The widget that can follow a board unit, with a drag guide and a cook bubble.
class UI_MergeUnit : public Component {
    COMPONENT(UI_MergeUnit)

public:
    void Init();
    void SetCookLevel(E_CookLevel level);
    void SetCookProcess(float fraction);
    void EnableCookBar(bool isShown);

    Handle<Node> Tr;

private:
    Handle<Node> _guideImage;
    Handle<UI_CookBubble> _cookBubbble;
};
