/*
 * Checks that a version record passes through JSON without losing digits, and that text which is
 * no such record gives an empty result.
 */
#include "data/TableVersion.h"

#include <gtest/gtest.h>

using VAZ::TableVersion;

TEST(TableVersion, KeepsAll64BitsAndDefaultsWhatIsMissing) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so parsing by way
    // of floating point would change its last digit.
    const auto version = TableVersion::FromJson(R"({"Date":9007199254740993,"MinAppVersion":"1.2","Other":[]})");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->ToJson(), R"({"MinAppVersion":"1.2","FileVersion":0,"Date":9007199254740993,"Date_String":""})");
}

TEST(TableVersion, RefusesWhatIsNoRecord) {
    // 4294967296 is 2^32, one more than an unsigned 32-bit field can hold; it must be refused, not
    // wrapped to 0.
    for (const char* text : {"", "<html>", "[]", R"({"Date":"x"})", R"({"Date":1e99})", R"({"FileVersion":4294967296})",
                             R"({"MinAppVersion":1})"}) {
        EXPECT_FALSE(TableVersion::FromJson(text)) << text;
    }
}
