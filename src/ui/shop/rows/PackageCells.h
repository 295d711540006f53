#pragma once

#include "ui/shop/rows/PackageItem.h"

// The reward cells of a product row, as a member of it: as many copies of a hidden template as its contents need.
class PackageCells {
public:
    FIELDS(cellTemplate);

    void Show(const PackageRows& packages);

private:
    Handle<PackageItem> cellTemplate;
    std::vector<Handle<PackageItem>> _cells;
};
