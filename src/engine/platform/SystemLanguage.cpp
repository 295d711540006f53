/*
 * Reads a locale code into a language and a region, and chooses the mark that groups digits there.
 * Parse brings the code to upper case with hyphens, finds the language by the first part and tells
 * the other parts by their length; ChineseOf then refines Chinese. ThousandsSeparator looks at the
 * region only for Indonesian and Portuguese.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace {

using enum SystemLanguage;

// The codes are in upper case because Parse compares them after raising its input.
constexpr std::pair<std::string_view, SystemLanguage> LANGUAGE_CODES[] = {
    {"EN", English}, {"KO", Korean},     {"JA", Japanese},   {"ZH", Chinese},    {"FR", French},    {"DE", German},
    {"ES", Spanish}, {"PT", Portuguese}, {"ID", Indonesian}, {"MS", Indonesian}, {"TH", Thai},      {"VI", Vietnamese},
    {"IT", Italian}, {"NL", Dutch},      {"RU", Russian},    {"PL", Polish},     {"TR", Turkish},   {"AR", Arabic},
    {"HI", Hindi},   {"SV", Swedish},    {"NO", Norwegian},  {"NB", Norwegian},  {"NN", Norwegian}, {"DA", Danish},
    {"FI", Finnish}, {"UK", Ukrainian},
};

// A stated script outweighs the region: "zh-Hans-HK" is simplified. Without either, the answer
// stays plain Chinese.
SystemLanguage ChineseOf(std::string_view script, std::string_view region) {
    if (script == "HANS") return ChineseSimplified;
    if (script == "HANT" || region == "TW" || region == "HK" || region == "MO") return ChineseTraditional;
    return region.empty() ? Chinese : ChineseSimplified;
}

}  // namespace

SystemLocale SystemLocale::Parse(std::string_view code) {
    // Cuts off encoding and modifier: "pt_BR.UTF-8" leaves "pt_BR", which the loop turns into
    // "PT-BR".
    std::string tag(code.substr(0, code.find_first_of(".@")));
    for (char& letter : tag) {
        if (letter == '_') letter = '-';
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    if (tag.empty()) return {};

    const auto parts = Split(tag, '-');
    SystemLocale locale;
    std::string_view script;
    for (size_t i = 1; i < parts.size(); ++i) {
        // Going by length, "zh-Hant-TW" gives the script HANT and the region TW, while the three
        // digits of "es-419" are passed over.
        if (parts[i].size() == 2) locale.region = parts[i];
        if (parts[i].size() == 4) script = parts[i];
    }
    for (const auto& [name, language] : LANGUAGE_CODES) {
        if (name == parts[0]) locale.language = language;
    }
    if (locale.language == Chinese) locale.language = ChineseOf(script, locale.region);
    // Malay shares its language with Indonesian, so without this region a bare "ms" would be
    // grouped as "12.480" instead of "12,480".
    if (parts[0] == "MS" && locale.region.empty()) locale.region = "MY";
    return locale;
}

std::string_view SystemLocale::ThousandsSeparator() const {
    constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
    switch (language) {
        case German:
        case Spanish:
        case Italian:
        case Dutch:
        case Danish:
        case Turkish:
        case Vietnamese:
            return ".";
        case Indonesian:
            return region == "MY" ? "," : ".";
        case Portuguese:
            return region == "PT" ? NO_BREAK_SPACE : ".";
        case French:
        case Russian:
        case Polish:
        case Swedish:
        case Norwegian:
        case Finnish:
        case Ukrainian:
            return NO_BREAK_SPACE;
        default:
            return ",";
    }
}
