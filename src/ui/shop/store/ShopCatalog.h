#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/Enums.h"

struct Table_Shop_Data;

// The products that one player is shown, by tab and section: those that are enabled and meant for the player's national
// group. Sections and products keep the table's order, except that the VIP section comes first.
class ShopCatalog {
public:
    using Products = std::vector<const Table_Shop_Data*>;

    ShopCatalog() = default;
    ShopCatalog(const std::deque<Table_Shop_Data>& rows, E_LanguageGroup nationalGroup);

    // Section after section.
    Products Of(E_Shop_Category category) const;
    Products Of(E_Shop_Category category, E_Shop_SubCategory section) const;

private:
    struct Section {
        E_Shop_SubCategory type;
        Products products;
    };

    std::map<E_Shop_Category, std::vector<Section>> _sections;
};
