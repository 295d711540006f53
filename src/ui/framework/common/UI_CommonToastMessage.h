#pragma once

#include "ui/framework/UIBase.h"

class UIText;

// A short message, from the parameter "Text", that unfolds and goes by itself.
class UI_CommonToastMessage : public UIBase {
    COMPONENT(UI_CommonToastMessage)

    void OnUIOpen() override;

    Handle<UIText> _messageText;
    float _showDuration = 2;
};
