/*
 * Shows one costume in a cell of the rail and reports taps on it. SetUI stores the costume and the
 * callback first, because the lock and the button read them from the fields. Cells can be filled
 * again for another costume, so each call sets every mark anew.
 */
#include "ui/lobby/costume/CostumeElements.h"

#include "app/Util.h"
#include "data/tables/Records.h"
#include "engine/canvas/AlphaGroup.h"
#include "ui/framework/UIBase.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"

REGISTER_COMPONENT(CostumeElements, Component, costumeIcon, equippedObject, lockObject, canvasGroup, button,
                   selectObject)

void CostumeElements::SetUI(const Table_Costume_Data* selected, const Table_Costume_Data* costume,
                            ClickAction onClick) {
    costumeData = costume;
    onClickCallback = std::move(onClick);
    // A cell that was hidden before must be made visible again when it is reused.
    UpdateUIVisibility(true);

    const int worn = UserDataManager::Inst->Costume->GetCostumeEquiped(costume->Customer);
    // A worn index of -1 means that no costume is set, and then the default one carries the mark.
    equippedObject->SetActive(worn == costume->Index || (worn == -1 && costume->IsDefault));
    UpdateCostumeDisplay();
    Util::SetSprite(costumeIcon, ResourceManager::E_Atlas::Icon_Costume, costume->DisplayIcon);
    SelectUI(costume == selected);
    ConfigureButton();
}

void CostumeElements::SelectUI(bool isSelected) {
    selectObject->SetActive(isSelected);
}

void CostumeElements::UpdateUIVisibility(bool isVisible) {
    canvasGroup->SetAlpha(isVisible ? 1 : 0);
    canvasGroup->SetTakesTouches(isVisible);
}

void CostumeElements::UpdateCostumeDisplay() {
    lockObject->SetActive(!costumeData->IsDefault &&
                          !UserDataManager::Inst->Costume->IsPurchasedCostume(costumeData->Index));
}

void CostumeElements::ConfigureButton() {
    // Without clearing, each SetUI would add a handler and one tap would fire several times.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, WhileOpened(this, [this] { Invoke(onClickCallback, costumeData, this); }));
}
