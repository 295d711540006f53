/*
 * Grows its pool of cells on demand and leaves hiding the spare ones to PackageItem::Fill.
 */
#include "ui/shop/rows/PackageCells.h"

void PackageCells::Show(const PackageRows& packages) {
    while (_cells.size() < packages.size()) _cells.emplace_back(Clone(cellTemplate, cellTemplate->GetNode()->Parent()));
    PackageItem::Fill(_cells, packages);
}
