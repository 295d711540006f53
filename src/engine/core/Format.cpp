/*
 * Fills numbered placeholders in a pattern, turning each argument into text by its style.
 * FormatList walks the pattern, TakePlaceholder picks the argument, and FormatArg::ToString sends
 * numbers through IntegerText or RealText, where Finish adds padding, grouping and sign. The
 * thousands separator is one value for the whole process, so numbers grouped before it is set get
 * the comma.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::string thousandsSeparator = ",";

// The one or two digits of an argument's index or of a style's precision.
std::optional<size_t> SmallNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != digits.npos) return {};
    return digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
}

struct NumberStyle {
    char letter = 0;
    size_t precision = 0;
};

NumberStyle ParseStyle(std::string_view style) {
    if (style.empty()) return {};
    if (style.find_first_not_of('0') == style.npos) return {'D', style.size()};
    const char letter = style[0] >= 'a' && style[0] <= 'z' ? static_cast<char>(style[0] - 'a' + 'A') : style[0];
    // A missing or malformed precision means 2, so "N" acts as "N2", but for D it means 0, no
    // padding.
    return {letter, SmallNumber(style.substr(1)).value_or(letter == 'D' ? 0 : 2)};
}

// Gives the digits of a magnitude their padding or separators, and their sign.
std::string Finish(std::string digits, bool negative, NumberStyle style) {
    if (style.letter == 'D' && digits.size() < style.precision) digits.insert(0, style.precision - digits.size(), '0');
    if (style.letter == 'N') {
        // Where digits are grouped by anything but a comma, the comma marks the decimals.
        const size_t point = std::min(digits.find('.'), digits.size());
        if (point < digits.size() && thousandsSeparator != ",") digits[point] = ',';
        // Works leftwards from the point, so that an insertion never shifts a place still to come:
        // 1234567 is cut at 4, then at 1, giving 1,234,567.
        for (size_t at = point; at > 3;) digits.insert(at -= 3, thousandsSeparator);
    }
    // A value that rounds to zero loses its sign: -0.001 as F2 is "0.00".
    const bool isZero = digits.find_first_of("123456789") == digits.npos;
    return negative && !isZero ? "-" + digits : digits;
}

std::string IntegerText(int64_t number, NumberStyle style) {
    // The sign is cut from the text because the lowest int64_t has no positive counterpart to
    // negate to.
    std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    if ((style.letter == 'N' || style.letter == 'F') && style.precision > 0) {
        digits += '.' + std::string(style.precision, '0');
    }
    return Finish(std::move(digits), number < 0, style);
}

std::string RealText(double number, int significantDigits, NumberStyle style) {
    if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
    const double magnitude = std::abs(number);
    if (style.letter != 'N' && style.letter != 'F' && style.letter != 'D') {
        return Finish(fmt::format("{:.{}G}", magnitude, significantDigits), number < 0, {});
    }
    // Players expect halves to round up, where printing alone would round them to even.
    const size_t decimals = style.letter == 'D' ? 0 : style.precision;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    // With F0, 2.5 gives 3. From 1e15 on, a double has little or no fraction left to round, so the
    // magnitude is printed as it is.
    const double rounded = magnitude * scale < 1e15 ? std::round(magnitude * scale) / scale : magnitude;
    return Finish(fmt::format("{:.{}f}", rounded, decimals), number < 0, style);
}

// The text for the placeholder at the front of `pattern`, which it then skips.
std::optional<std::string> TakePlaceholder(std::string_view& pattern, std::span<const FormatArg> args) {
    const size_t close = pattern.find_first_of("{}", 1);
    if (pattern.front() != '{' || close == pattern.npos || pattern[close] != '}') return std::nullopt;
    const std::string_view inside = pattern.substr(1, close - 1);
    // Only the first colon divides, so a style such as HH:mm:ss keeps its own.
    const size_t colon = inside.find(':');
    const auto index = SmallNumber(inside.substr(0, colon));
    // The pattern has not moved yet, so a refused placeholder is left for FormatList to copy as
    // plain text.
    if (!index || *index >= args.size()) return std::nullopt;
    pattern.remove_prefix(close + 1);
    return args[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
}

}  // namespace

void SetThousandsSeparator(std::string_view separator) {
    thousandsSeparator = separator;
}

std::string FormatArg::ToString(std::string_view style) const {
    if (const auto* number = std::get_if<int64_t>(&_value)) return IntegerText(*number, ParseStyle(style));
    // Seven digits hide the noise of widening a float to double: 0.1f prints as 0.1.
    if (const auto* number = std::get_if<float>(&_value)) return RealText(*number, 7, ParseStyle(style));
    if (const auto* number = std::get_if<double>(&_value)) return RealText(*number, 15, ParseStyle(style));
    if (const auto* moment = std::get_if<DateTime>(&_value))
        return moment->ToString(style.empty() ? DateTime::STAMP : style);
    return std::get<std::string>(_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    while (!pattern.empty()) {
        if (auto filled = TakePlaceholder(pattern, args)) {
            text += *filled;
        } else {
            text += pattern.front();
            // "{{0}}" fails as a placeholder at its second brace, so each pair gives one brace and
            // the result is "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}
