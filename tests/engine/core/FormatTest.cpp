/*
 * Checks how patterns are filled and how numbers are styled. The thousands separator is state
 * shared by the whole program, so the locale test changes it for each case and puts the comma back
 * at the end.
 */
#include "engine/core/Format.h"
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

NAMED_ENUM(Flavour, uint32_t, Plain, Mint = 4);

TEST(Format, ShowsEachKindOfValue) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", std::string("b"), "spare"), "b a b");
    // An `int8_t` counts as a number, although it is a character type in C++, while `char` shows
    // its letter.
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, Flavour::Mint, int8_t{65}, 'A'), "True Mint 65 A");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.07f * 100, 0.1f, 5.0f, -0.0f), "7 0.1 5 0");
    EXPECT_EQ(Format("[{0:HH:mm:ss}]", DateTime(2026, 3, 1, 9, 5, 7)), "[09:05:07]");
}

TEST(Format, StylesNumbers) {
    // Halves round away from zero, so 1234.5 gives 1,235 and 0.25 gives 0.3. A result that rounds
    // to zero loses its minus sign, and `D2` counts digits without the sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {7, "00", "07"},
        {999, "N0", "999"},
        {-1234567, "N0", "-1,234,567"},
        {1234.5f, "N0", "1,235"},
        {1234, "N2", "1,234.00"},
        {0.25f, "F1", "0.3"},
        {-0.01, "F1", "0.0"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, style, expected] : cases) EXPECT_EQ(ToText(value, style), expected);
}

TEST(Format, GroupsThousandsAsTheLocaleDoes) {
    const std::tuple<const char*, FormatArg, const char*, const char*> cases[] = {
        {"de-DE", 12480, "N0", "12.480"},
        {"de-DE", 1234.5, "N2", "1.234,50"},
        {"fr-FR", -1234567, "N0", "-1\u00A0234\u00A0567"},
        {"pt-PT", 12480, "N0", "12\u00A0480"},
        {"pt-BR", 12480, "N0", "12.480"},
        {"ms", 12480, "N0", "12,480"},
        {"id", 12480, "N0", "12.480"},
        {"ja-JP", 1234.5, "N2", "1,234.50"},
    };
    for (const auto& [locale, value, style, expected] : cases) {
        SetThousandsSeparator(SystemLocale::Parse(locale).ThousandsSeparator());
        EXPECT_EQ(ToText(value, style), expected) << locale;
    }
    // Without this, later number formatting would use the separator of the last locale tried.
    SetThousandsSeparator(",");
}

TEST(Format, LeavesWhatItCannotFillAndNeverReadsArgumentsAsPatterns) {
    EXPECT_EQ(Format("{0} {1} {x} {} } {{0}} { {0} {", "{0}"), "{0} {1} {x} {} } {0} { {0} {");
    // The outer pairs become plain braces around the filled `{0}`. The second index is too large
    // for 32 bits and stays as text.
    EXPECT_EQ(Format("{{{0}}} {99999999999}", 1), "{1} {99999999999}");
    EXPECT_EQ(Format("100%s {0}"), "100%s {0}");
}

}  // namespace
