#pragma once

#include <string_view>

// Names a record's fields in file order. This one list drives the binary reader, the writer and the CSV parser. The
// structured binding stops the build if a field is left out of it.
#define TABLE_FIELDS(...)                                         \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__; \
    template <class Visitor>                                      \
    auto VisitFields(Visitor visitor) const {                     \
        return visitor(__VA_ARGS__);                              \
    }                                                             \
    template <class Record>                                       \
    static void CheckFieldCount(const Record& record) {           \
        [[maybe_unused]] const auto& [__VA_ARGS__] = record;      \
    }                                                             \
    static_assert(true)

// A position as the tables store it.
struct TableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};
