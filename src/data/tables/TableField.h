#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "data/tables/Records.h"

// Bytes or text that do not make a table. The message says where.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One column of a table: its name, how it is encoded, and where it lies in a row.
struct TableField {
    enum class Type { Int32, Enum32, Float32, Int8, Bool8, String16, Int32Array, Vector3 };

    // The format's limit on the bytes of one text or array.
    static constexpr size_t MAX_BYTES = 4096;
    static constexpr size_t MAX_TEXT_UNITS = MAX_BYTES / sizeof(char16_t);
    static constexpr size_t MAX_ARRAY_SIZE = MAX_BYTES / sizeof(int32_t);

    std::string_view name;
    Type type;
    size_t offset;
    const EnumTable* members = nullptr;  // Of an enumeration.

    void* AddressIn(void* row) const { return static_cast<std::byte*>(row) + offset; }
    const void* AddressIn(const void* row) const { return static_cast<const std::byte*>(row) + offset; }

    // `T` must be the field's own type.
    template <class T>
    T& In(void* row) const {
        return *static_cast<T*>(AddressIn(row));
    }
    template <class T>
    const T& In(const void* row) const {
        return *static_cast<const T*>(AddressIn(row));
    }

    uint32_t EnumIn(const void* row) const;
    void SetEnumIn(void* row, uint32_t value) const;
};
