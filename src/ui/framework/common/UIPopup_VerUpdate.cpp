/*
 * Wires the update button to the store address in the current settings; clicking it does not close
 * the popup.
 */
#include "ui/framework/common/UIPopup_VerUpdate.h"

#include "app/Settings.h"
#include "app/Util.h"

REGISTER_COMPONENT(UIPopup_VerUpdate, UIPopup, _updateButton)

void UIPopup_VerUpdate::OnUIInit() {
    UIPopup::OnUIInit();
    _updateButton->SetListener([] { Util::URL(Settings::Current.storeUrl); });
}
