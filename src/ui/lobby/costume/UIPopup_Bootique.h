/*
 * Declares a shop popup that is filled from boutique table rows: one setter takes the rows for
 * bundles, another those for single costumes, and each kind has its own prefab handle and its own
 * list of elements. Elements are configured from a shop row.
 */
#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/lobby/costume/BoutiquePackageElements.h"
#include "ui/lobby/costume/ShopCostumeElements.h"
#include "ui/lobby/costume/UIPopup_CostumeFittingRoomInfo.h"

struct Table_Boutique_Data;

// The shop of this season's costumes, in bundles and singly. It takes the tab bar's place while it is open.
class UIPopup_Bootique : public UIPopup {
    COMPONENT(UIPopup_Bootique)

protected:
    void OnUIOpen() override;
    void OnUICloseEnd() override;

private:
    using BoutiqueRows = std::vector<const Table_Boutique_Data*>;

    void Refresh();
    Routine RefreshSoon();
    void SetElements();
    void SetPackageElements(const BoutiqueRows& rows);
    void SetSeasonCostumeElements(const BoutiqueRows& rows);
    void CreatePackageElement();
    void CreateCostumeElement();
    void ConfigurePackageElement(BoutiquePackageElements* element, const Table_Shop_Data* shop);
    void ConfigureCostumeElement(ShopCostumeElements* element, const Table_Shop_Data* shop);
    void OnClick_Info(const Table_Shop_Data* shop);
    static const Table_Shop_Data* GetShopData(int shopId);
    // The info popup closes itself and then runs one of the two callbacks: onPurchase with the
    // shop row if the costume is not owned, onMove with the costume row if it is. Being static,
    // this method leaves both to its caller.
    static void OpenCostumeInfoPopup(const Table_Costume_Data* costume, const Table_Shop_Data* shop,
                                     UIPopup_CostumeFittingRoomInfo::PurchaseAction onPurchase,
                                     UIPopup_CostumeFittingRoomInfo::MoveAction onMove);

    std::vector<Handle<ShopCostumeElements>> shopCostumeElements;
    std::vector<Handle<BoutiquePackageElements>> costumePackageElements;
    Handle<UIText> saleDayText;
    Handle<UIText> saleDayPackageText;
    Handle<ShopCostumeElements> shopCostumePrefab;
    Handle<BoutiquePackageElements> shopCostumePackagePrefab;
};
