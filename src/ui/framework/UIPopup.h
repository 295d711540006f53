#pragma once

#include "ui/framework/UIBase.h"
#include "ui/framework/widgets/UIButton.h"

// A screen over a dim backdrop, with a close button. While one is open the popup sequence waits. A subclass that
// overrides one of these hooks calls it first.
class UIPopup : public UIBase {
    COMPONENT(UIPopup)

public:
    virtual void OnClick_Dim();
    virtual void OnClick_Close();

protected:
    void OnUIInit() override;
    void OnEnable() override;
    void OnDisable() override;

    bool _isDimBlock = false;
    Handle<UIButton> _dimButton;
    Handle<UIButton> _closeButton;
};
