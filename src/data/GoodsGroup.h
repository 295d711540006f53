#pragma once

#include "data/tables/TableEnums.h"

// One line of a price: so much of one kind of goods.
struct GoodsGroup {
    E_Item goods = E_Item::None;
    int price = 0;

    GoodsGroup() = default;
    GoodsGroup(E_Item goods, int price) : goods(goods), price(price) {}

    bool operator==(const GoodsGroup&) const = default;
};
