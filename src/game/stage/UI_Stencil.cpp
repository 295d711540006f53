/*
 * Keeps the hole and the touch blocker on the same rectangle, and gives all buttons of the dim one
 * shared click action.
 */
#include "game/stage/UI_Stencil.h"

#include "app/Util.h"
#include "ui/framework/widgets/UIButton.h"

REGISTER_COMPONENT(UI_Stencil, Component, _holeTr, _blockTr, _buttons)

void UI_Stencil::SetSize(Vec2 position, Vec2 size) {
    for (Node* area : {_holeTr.Get(), _blockTr.Get()}) {
        area->SetSize(size);
        area->SetPosition(position);
    }
}

void UI_Stencil::SetOnDimClick(const Action& onClick) {
    for (UIButton* button : _buttons) Util::SetBtnListener(button, onClick);
}
