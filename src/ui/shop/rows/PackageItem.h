#pragma once

#include <span>

#include "data/Enums.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/shop/purchase/PackageRows.h"

struct RewardInfo;
struct Table_Item_Data;
struct Table_Merge_Data;

// The cell of every reward list: an icon and an amount, which is a duration for a timed item and nothing for a single
// piece. The prefab is Kit/PackageItem.
class PackageItem : public Component {
    COMPONENT(PackageItem)

public:
    // These two also show or hide the cell, by the row's `Display`.
    void SetUI(const Table_Package_Data* package);
    void SetUI(const Table_Package_Data* package, int amount);

    void SetUI(const Table_Item_Data* item, int amount);
    void SetUI(const Table_Merge_Data* unit, E_CookLevel cookLevel, int amount);

    // False when the reward names no item.
    bool SetUI(const RewardInfo& reward);

    void ChangeValue(E_ItemQntType quantityType, int amount);
    Image* Icon() const { return icon; }

    // Row k into cell k, as far as the cells go; spare cells are hidden.
    static void Fill(std::span<const Handle<PackageItem>> cells, const PackageRows& packages);

private:
    Handle<Image> icon;
    Handle<Text> text;
};
