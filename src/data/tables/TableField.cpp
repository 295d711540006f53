#include "data/tables/TableField.h"

#include <cstring>

// An enumeration may not be reached through a reference to its underlying type, hence the copies.

uint32_t TableField::EnumIn(const void* row) const {
    uint32_t value;
    std::memcpy(&value, AddressIn(row), sizeof value);
    return value;
}

void TableField::SetEnumIn(void* row, uint32_t value) const {
    std::memcpy(AddressIn(row), &value, sizeof value);
}
