#pragma once

#include "ui/framework/widgets/BaseElements.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_Shop_Data;
struct Table_StepPackage_Data;

// One step of a step package: its name, its contents and a button that works only while the step is the next, and is
// grey otherwise.
class StepPackagesElements : public BaseElements {
    COMPONENT(StepPackagesElements)

public:
    using PurchaseAction = std::function<void(PackageRows, const Table_Shop_Data*)>;

    void SetUI(const Table_StepPackage_Data* step, bool isLast, bool isBuyable, PurchaseAction onPurchase);

private:
    void ShowPrice(const Table_Shop_Data& shop);

    std::vector<Handle<PackageItem>> packageItems;
    Handle<Text> _name;
    Handle<UIButton> _Button;
    Handle<Node> _nextArrow;
};
