#pragma once

#include "app/BaseManager.h"
#include "engine/core/OrderedMap.h"
#include "ui/shop/purchase/PackageRows.h"

struct Table_Item_Data;
struct Table_Shop_Data;

// Takes a product's price and grants its contents, costumes included, with the goods flying from `spawn`. An
// advertisement may be answered long after the screen has gone: the goods still arrive, and `onComplete` still runs, so
// Bind whatever in it touches a screen. When the price cannot be paid nothing is granted and `onComplete` does not run.
class PackageReciveManager : public BaseManager<PackageReciveManager> {
public:
    using ItemAmounts = OrderedMap<const Table_Item_Data*, int>;

    void OnPurchaseProcess(const Table_Shop_Data* shop, PackageRows packages, Node* spawn, Action onComplete = nullptr);

    // For the product's whole package group.
    void OnPurchaseProcess(const Table_Shop_Data* shop, Node* spawn, Action onComplete = nullptr);

    // Grants without payment, and counts it as a purchase of `shop`.
    void RecivePackages(PackageRows packages, const Table_Shop_Data* shop, Node* spawn, Action onComplete = nullptr);

    // Grants and counts nothing.
    void RecivePackages(const ItemAmounts& items, Node* target, Node* spawn);

private:
    void Pay(const Table_Shop_Data* shop, PackageRows packages, Node* spawn, Action onComplete, bool reportsGemSale);
};
