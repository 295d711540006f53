/*
 * Passes cooking state on to a bubble that may be absent, in which case the calls do nothing. Init
 * has to run before Tr is read.
 */
#include "ui/ingame/field/UI_MergeUnit.h"

REGISTER_COMPONENT(UI_MergeUnit, Component, _guideImage, Optional(_cookBubbble))

void UI_MergeUnit::Init() {
    Tr = GetNode();
    _guideImage->SetActive(false);
}

void UI_MergeUnit::SetCookLevel(E_CookLevel level) {
    if (_cookBubbble) _cookBubbble->SetCookLevel(level);
}

void UI_MergeUnit::SetCookProcess(float fraction) {
    if (_cookBubbble) _cookBubbble->SetCookProcess(fraction);
}

void UI_MergeUnit::EnableCookBar(bool isShown) {
    if (_cookBubbble) _cookBubbble->SetActive(isShown);
}
