#pragma once

#include "ui/framework/widgets/UIButton.h"

// The base of the rows and cells that screens list: a main button and a main icon, either of which may be absent.
class BaseElements : public Component {
    COMPONENT(BaseElements)

public:
    virtual void ActiveUI(bool isShown) { SetActive(isShown); }
    UIButton* Button() const { return button; }

protected:
    Handle<UIButton> button;
    Handle<Image> icon;
};
