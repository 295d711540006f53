#pragma once

#include "ui/framework/UIPopup.h"

struct Table_Costume_Data;
struct Table_Shop_Data;

// The buffs of the costume "CustomerCostume" or, with "BuffAll", of all that its customer owns. Given a "Shop" row, it
// also offers the costume, and leaves the paying to "OnPurchase".
class UIPopup_CostumeFittingRoomInfo : public UIPopup {
    COMPONENT(UIPopup_CostumeFittingRoomInfo)

public:
    using PurchaseAction = std::function<void(const Table_Shop_Data*)>;
    using MoveAction = std::function<void(const Table_Costume_Data*)>;

protected:
    void OnUIOpen() override;

private:
    void ShowBuffs();
    void ShowPurchaseButton();

    std::vector<Handle<UIText>> buffTextList;
    std::vector<Handle<Node>> buffObjList;
    Handle<Image> costumeImage;
    const Table_Costume_Data* _costumeData = nullptr;
    Handle<UIButton> _purchaseBtn;
    const Table_Shop_Data* _shopData = nullptr;
    PurchaseAction _onPurchase;
    MoveAction _onMove;
    bool _allBuff = false;
};
