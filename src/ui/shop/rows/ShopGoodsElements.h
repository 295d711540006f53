#pragma once

#include "ui/framework/widgets/BaseElements.h"
#include "ui/shop/purchase/PackageRows.h"

struct Table_Item_Data;
struct Table_Shop_Data;

// One product of the shop: the icon and amount of its first package row, and a button with its price. It never pays:
// the button hands the product back to the screen. Binding shows the row, or hides it when the product is not on sale.
class ShopGoodsElements : public BaseElements {
    COMPONENT(ShopGoodsElements)

public:
    // The node is the row's own, from which the goods fly.
    using PurchaseAction = std::function<void(const Table_Shop_Data*, PackageRows, Node*)>;
    using OpenPopupAction = std::function<void(const Table_Shop_Data*)>;

    virtual void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase);
    virtual void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase, PurchaseAction onReward,
                       OpenPopupAction onOpenPopup);

protected:
    // Replaces the button's listeners. The action runs only while the screen is fully open.
    void SetClickAction(Action action);

    bool _init = false;
    PurchaseAction _onPurchaseCB;
    const Table_Shop_Data* _shopData = nullptr;
    PackageRows _packageData;
    const Table_Item_Data* _itemData = nullptr;
    Handle<Text> shopInfoText;
    Handle<Text> saleText;
    Handle<Node> saleObject;

private:
    void ShowPrice();
};
