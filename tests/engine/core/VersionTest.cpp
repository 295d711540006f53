/*
 * Checks that versions compare as numbers, so 1.10 follows 1.2.9.
 */
#include "engine/core/Version.h"

#include <gtest/gtest.h>

TEST(Version, ComparesPartByPartAndRefusesJunk) {
    Version previous;
    // Listed in rising order: a missing part ranks below a zero, so 1.2 precedes 1.2.0.
    for (const char* text : {"1.2", "1.2.0", "1.2.0.0", "1.2.9", "1.10", "2.0"}) {
        const Version version = Version::Parse(text).value();
        EXPECT_TRUE(previous < version) << text;
        EXPECT_EQ(version.ToString(), text);
        previous = version;
    }
    for (const char* text : {"", "1", "1.", "1.2.3.4.5", "1.-2", "1.2b", "1.99999999999"}) {
        EXPECT_FALSE(Version::Parse(text)) << text;
    }
}
