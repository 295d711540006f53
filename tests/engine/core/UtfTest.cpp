/*
 * Checks conversion between encodings for characters of one to four UTF-8 bytes.
 */
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

TEST(Utf, ConvertsEveryLengthBothWays) {
    EXPECT_EQ(Utf8ToUtf16("aé한🍰"), u"aé한🍰");
    EXPECT_EQ(Utf16ToUtf8(u"aé한🍰"), "aé한🍰");
}

TEST(Utf, ReplacesWhatIsMalformedAndKeepsWhatFollows) {
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83C, 'a', 0xDF70, 0xD83C}), "\uFFFDa\uFFFD\uFFFD");
    // Each malformed sequence becomes one replacement character, however many bytes it has.
    for (const char* text : {"\x80z", "\xE2\x82z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
        EXPECT_EQ(Utf8ToUtf32(text), U"\uFFFDz");
    }
}
