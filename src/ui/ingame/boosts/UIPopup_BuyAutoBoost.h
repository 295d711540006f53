#pragma once

#include "ui/framework/UIPopup.h"

struct Table_Boost_Data;
struct Table_Item_Data;
struct Table_Shop_Data;

// Sells the boost of an empty slot, and holds the stage meanwhile. Open parameters: the rows "ShopData", "ItemData" and
// "BoostData", and "OnBuySuccess" (Action).
class UIPopup_BuyAutoBoost : public UIPopup {
    COMPONENT(UIPopup_BuyAutoBoost)

public:
    bool IsStopGameOnOpen() const override { return true; }
    void OnUpdateGoods() override;

    const Table_Shop_Data* ShopData = nullptr;

protected:
    void OnUIOpen() override;

private:
    void SetShopInfo(const Table_Shop_Data* product);
    void SetItemInfo(const Table_Item_Data* item);
    void SetBoostInfo(const Table_Boost_Data* boost);
    void OnAutoBoostReceived();

    Handle<Image> _iconImage;
    Handle<UIText> _boostNameText;
    Handle<UIText> _boostDesText;
    Handle<UIButton> _buyButton;
    Handle<UIText> _gemAmountText;

    Action _onBuySuccess;
};
