/*
 * Writes the amount and kills the effect after its showing time.
 */
#include "app/VFX_EarnText.h"

#include "app/Util.h"
#include "engine/canvas/Text.h"

REGISTER_COMPONENT(VFX_EarnText, VFXObject, _text, _showDuration)

void VFX_EarnText::ShowEarnText(int InAmount) {
    Util::SetTextString(_text, fmt::format("+{}", InAmount));
    // A timer left from an earlier showing would end this one too soon.
    StopAllCoroutines();
    StartCoroutine(KillAfterShowing());
}

Routine VFX_EarnText::KillAfterShowing() {
    co_await Seconds(_showDuration);
    Kill();
}
