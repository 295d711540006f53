#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// One argument of Format. It owns its text, so a list of them can be kept and formatted again in another language.
// Every integer type, int8_t included, is a number.
class FormatArg {
public:
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(char letter) : _value(std::string(1, letter)) {}
    template <std::same_as<bool> Bool>  // A template, so that no pointer converts to it.
    FormatArg(Bool flag) : _value(std::string(flag ? "True" : "False")) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer number) : _value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(DateTime moment) : _value(moment) {}
    template <NamedEnum E>
    FormatArg(E member) : _value(EnumName(member)) {}

    // `style` is what follows the colon in a placeholder.
    std::string ToString(std::string_view style = {}) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> _value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// What {0:N0} puts between groups of three digits: the device's locale sets it at start-up, and a comma stands until
// then. Grouped by anything else, {0:N2} marks its decimals with a comma.
void SetThousandsSeparator(std::string_view separator);

// Fills a pattern that is only known at run time, such as a translated text. For patterns in code prefer fmt::format.
//
//     {0}           a float with at most seven significant digits, a bool as True or False, an enumeration by name
//     {0:D2}        an integer of at least two digits, also written {0:00}
//     {0:N0} {0:F1} that many decimals, with and without thousands separators
//     {0:HH:mm:ss}  a DateTime pattern
//     {{ }}         the braces themselves
//
// Spare arguments are ignored; a placeholder without an argument and a stray brace stay in the text as they are.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// One value as a placeholder would show it: ToText(true), ToText(12345, "N0").
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.ToString(style);
}
