#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/shop/offers/StepPackagesElements.h"

// A chain of products that are had strictly in order, once a month, during a window of days. It closes itself when the
// chain is done or the window is over.
//
// Open parameter: "Group" (int), the chain.
class UIPopup_StepPackage : public UIPopup {
    COMPONENT(UIPopup_StepPackage)

protected:
    void OnUIOpen() override;

private:
    void SetUI(int group);
    static bool CheckPurdhaseAble(const Table_StepPackage_Data* step, int bought);
    void OnPurchaseProcess(const Table_Shop_Data* shop, PackageRows packages, Node* spawn);

    std::vector<Handle<StepPackagesElements>> stepPackagesElements;
    Handle<StepPackagesElements> stepTemplate;
    Handle<Text> remainTimeText;
    std::vector<const Table_StepPackage_Data*> _stepPackages;
    int _stepGroup = 0;
};
