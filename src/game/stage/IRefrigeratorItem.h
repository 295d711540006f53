#pragma once

#include "data/tables/TableEnums.h"

// Anything that can be put into the season's refrigerator.
class IRefrigeratorItem {
public:
    virtual ~IRefrigeratorItem() = default;

    // The `Index` of its Merge row, or 0 when it holds nothing.
    virtual int Refrigerator_GetIndex() const = 0;
    virtual E_CookLevel Refrigerator_GetLevel() const = 0;
};
