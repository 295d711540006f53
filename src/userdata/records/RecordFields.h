#pragma once

#include <string_view>

// Names a stored record's members in the order they are written. This one list drives reading and writing, and the
// structured binding stops the build if a member is left out of it. Players' saves hold these names: never change one.
#define RECORD_FIELDS(...)                                        \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__; \
    template <class Record, class Visitor>                        \
    static void VisitFields(Record& record, Visitor visitor) {    \
        auto& [__VA_ARGS__] = record;                             \
        visitor(__VA_ARGS__);                                     \
    }                                                             \
    static_assert(true)
