/*
 * Splits an enumeration's source text into names and numbers, kept in declaration order and
 * searched from the front, so of members that share a value the first gives the name.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view memberList) {
    int64_t next = 0;
    for (std::string_view entry : Split(memberList, ',')) {
        const size_t equals = entry.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view number = Trim(entry.substr(equals + 1));
            std::from_chars(number.data(), number.data() + number.size(), next);
        }
        const std::string_view name = Trim(entry.substr(0, equals));
        // Counting goes on from the last value: "None, Spring = 3, Summer" gives 0, 3 and 4. An
        // empty entry uses up no number.
        if (!name.empty()) _members.push_back({name, next++});
    }
}

const EnumTable::Member* EnumTable::Find(int64_t value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? nullptr : &*found;
}
