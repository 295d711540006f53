#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Enumerations that know their members' names, from one list:
//
//     NAMED_ENUM(E_Season, uint32_t, None, Spring = 3, Summer);
//
// Inside a class use NESTED_ENUM. A value must be a decimal literal. Members also format with fmt, by name.
#define NAMED_ENUM(Name, Underlying, ...)                              \
    enum class Name : Underlying { __VA_ARGS__ };                      \
    [[maybe_unused]] constexpr std::string_view EnumMemberList(Name) { \
        return #__VA_ARGS__;                                           \
    }                                                                  \
    static_assert(true)

#define NESTED_ENUM(Name, Underlying, ...)                                    \
    enum class Name : Underlying { __VA_ARGS__ };                             \
    [[maybe_unused]] friend constexpr std::string_view EnumMemberList(Name) { \
        return #__VA_ARGS__;                                                  \
    }                                                                         \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumMemberList(value); };

// The members of one enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    explicit EnumTable(std::string_view memberList);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumMemberList(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int64_t value) const;
    const Member* Find(std::string_view name) const;

private:
    std::vector<Member> _members;
};

// The member's name, or the number in decimal for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto* member = EnumTable::Of<E>().Find(static_cast<int64_t>(value));
    return member ? std::string(member->name) : std::to_string(static_cast<int64_t>(value));
}

// The member of exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* member = EnumTable::Of<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTable::Of<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(EnumName(value), context);
    }
};
