#pragma once

#include <string>
#include <string_view>

// Conversions between the encodings of Unicode. What is malformed, such as a lone surrogate, becomes U+FFFD.

std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
