/*
 * Keeps one costume row as the state from which the figure, the buff texts, the cells and the
 * equip button are drawn. Opening stores the row, then keeps the running fill in _filling so that
 * the next opening can stop it.
 */
#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/lobby/costume/CostumeElements.h"
#include "ui/lobby/costume/UIBase_Main_Costume.h"

// One customer trying on the costume "CostumeData". The popup never changes costume by itself: it tells its opener
// through "SwapCostumeCB" or "ChangeCostumeCB", and is opened again in place.
class UIPopup_CostumeFittingRoom : public UIPopup {
    COMPONENT(UIPopup_CostumeFittingRoom)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void ConfigureButtons();
    void SetEquipButtonState();
    Routine Fill();
    Routine DisplayCustomerCostume(std::string path);
    void DisplayCostumeElements(const std::vector<const Table_Costume_Data*>& costumes);
    void ToggleCostumesVisibility(bool isShown) { _customerList.SetActive(isShown); }
    void ActiveDimObject(bool isShown) { dimObject->SetActive(isShown); }
    bool IsOwned() const;

    Task<> OnClick_Costume(const Table_Costume_Data* costume, Handle<CostumeElements> cell);
    void OnClick_Equip();
    void OnClick_Info();
    void OnClick_Arrow(bool isForward);

    Handle<Button> leftButton;
    Handle<Button> rightButton;
    Handle<Button> infoButton;
    Handle<UIButton> equipButton;
    std::vector<Handle<UIText>> costumeInfoText;
    Handle<CustomerCostume> customerCostume;
    std::vector<Handle<CostumeElements>> costumeElements;
    Handle<Node> dimObject;
    // Figures are fetched by path, and ToggleCostumesVisibility hides them together before one is
    // switched on.
    CostumeFigures _customerList;
    const Table_Costume_Data* _costumeData = nullptr;
    UIBase_Main_Costume::SwapCostumeDelegate _swapCostumeCB;
    UIBase_Main_Costume::ChangeCostumeDelegate _changeCostumeCB;
    // True from a tap on another cell until the pause after the change is over.
    bool _isChangingCostume = false;
    // The cell picked last, whose mark is removed at the next pick. Null until the first.
    Handle<CostumeElements> _tempLayout;
    Task<> _filling;
};
