#pragma once

#include "ui/shop/rows/ShopGoodsElements.h"

struct Table_Costume_Data;

// A single costume of the boutique: its picture, a way to its details, and its price until it is owned.
class ShopCostumeElements : public ShopGoodsElements {
    COMPONENT(ShopCostumeElements)

public:
    using ShopGoodsElements::SetUI;
    void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase, PurchaseAction onReward,
               OpenPopupAction onOpenPopup) override;

private:
    Handle<Node> purchasedObject;
    Handle<::Button> infoButton;
    const Table_Costume_Data* _costumeData = nullptr;
};
