#pragma once

#include "engine/core/Action.h"
#include "ui/shop/purchase/PackageRows.h"

class UIButton;
struct Table_Shop_Data;

// Binds any button to a product: writes the price into it and, on a tap, pays and grants. Its grant is the plain one,
// in which every package row is added as an item, so it sells no costumes. The button takes taps only while its screen
// is fully open. A callback may run after the screen has gone: Bind whatever in it touches the screen.
class UIExtension_Shop {
public:
    enum class E_UIBtnArea { None, Detail, Goods_Price };

    using OnItemReceived = std::function<void(const PackageRows&)>;
    using OnItemReceived_Single = Action;

    // A `customPrice` above 0 replaces the row's. A later call on the same button replaces the binding.
    static void SetShopButton(UIButton* button, int shopIndex, OnItemReceived_Single onReceived, int customPrice,
                              E_UIBtnArea area);
    static void SetShopButton(UIButton* button, int shopIndex, OnItemReceived onReceived, int customPrice,
                              E_UIBtnArea area);

    static void SetShopBtnUI_GoodsPriceLayer(UIButton* button, const Table_Shop_Data* shop, int price);
    static void SetShopBtnUI_DetailLayer(UIButton* button, const Table_Shop_Data* shop, int price);

    static void OnClickShopButton(const Table_Shop_Data* shop, int price, OnItemReceived onReceived);
    static void OnPurchaseProcess(const Table_Shop_Data* shop, int price, PackageRows packages,
                                  OnItemReceived onReceived);
    static void RecivePackages(PackageRows packages, const Table_Shop_Data* shop, OnItemReceived onReceived);
};
