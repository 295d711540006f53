#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <string_view>

// The language a device is set to. Tables store these numbers: never change one, and add new members at the end.
// Chinese is Chinese of no stated script; Malay counts as Indonesian, and the region tells the two apart.
// clang-format off
NAMED_ENUM(SystemLanguage, int32_t,
    Unknown = 0, English = 1, Korean = 2, Japanese = 3, ChineseSimplified = 4, ChineseTraditional = 5, Chinese = 6,
    French = 7, German = 8, Spanish = 9, Portuguese = 10, Indonesian = 11, Thai = 12, Vietnamese = 13, Italian = 14,
    Dutch = 15, Russian = 16, Polish = 17, Turkish = 18, Arabic = 19, Hindi = 20, Swedish = 21, Norwegian = 22,
    Danish = 23, Finnish = 24, Ukrainian = 25);
// clang-format on

// A language and the two-letter region it is used in (empty when not stated).
struct SystemLocale {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string region;

    // Reads codes such as "ja", "zh-TW", "zh-Hant" and "pt_BR.UTF-8", in either case.
    static SystemLocale Parse(std::string_view code);

    // How counts in the thousands are grouped where this locale is used: "12,480", "12.480" or "12 480".
    std::string_view ThousandsSeparator() const;
};
