#pragma once

#include "app/VFXObject.h"

class Text;

// An effect that shows a gained amount for a while.
class VFX_EarnText : public VFXObject {
    COMPONENT(VFX_EarnText)

public:
    void ShowEarnText(int InAmount);

private:
    Routine KillAfterShowing();

    Handle<Text> _text;
    float _showDuration = 1;
};
