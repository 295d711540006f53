/*
 * Sorts the shop table into tabs and sections once, at construction, and answers each query with a
 * fresh list of pointers. These point into the deque passed in, which must outlive the catalogue
 * and the lists taken from it.
 */
#include "ui/shop/store/ShopCatalog.h"

#include <algorithm>

#include "data/tables/ShopRecords.h"

ShopCatalog::ShopCatalog(const std::deque<Table_Shop_Data>& rows, E_LanguageGroup nationalGroup) {
    for (const Table_Shop_Data& row : rows) {
        // Only the first entry of TierGroup counts. No entry, or one of 0 or less, admits the row
        // for every national group.
        const int tier = row.TierGroup.empty() ? 0 : row.TierGroup.front();
        if (!row.IsEnabled || (tier > 0 && tier != static_cast<int>(nationalGroup))) continue;

        std::vector<Section>& sections = _sections[row.Category];
        auto section = std::ranges::find(sections, row.SubCategory, &Section::type);
        if (section == sections.end()) {
            const bool isVip = row.SubCategory == E_Shop_SubCategory::VIP;
            // Takes the iterator that insert returns, because growing the vector can invalidate
            // the old one.
            section = sections.insert(isVip ? sections.begin() : sections.end(), {row.SubCategory, {}});
        }
        section->products.push_back(&row);
    }
}

ShopCatalog::Products ShopCatalog::Of(E_Shop_Category category) const {
    Products products;
    if (const auto sections = _sections.find(category); sections != _sections.end()) {
        for (const Section& section : sections->second)
            std::ranges::copy(section.products, std::back_inserter(products));
    }
    return products;
}

ShopCatalog::Products ShopCatalog::Of(E_Shop_Category category, E_Shop_SubCategory section) const {
    Products products = Of(category);
    // Filters the copy, so the catalogue stays as it is; an unknown category gives an empty list.
    std::erase_if(products, [section](const Table_Shop_Data* product) { return product->SubCategory != section; });
    return products;
}
