#pragma once

#include "engine/scene/Component.h"

class UIButton;

// A dim with a hole over a part of the field. Touches inside the hole reach the field unless the blocker is shown;
// those outside it click the dim.
class UI_Stencil : public Component {
    COMPONENT(UI_Stencil)

public:
    // The position is in the world, the size in canvas units.
    void SetSize(Vec2 position, Vec2 size);
    void SetOnDimClick(const Action& onClick);

private:
    Handle<Node> _holeTr;
    Handle<Node> _blockTr;
    std::vector<Handle<UIButton>> _buttons;
};
