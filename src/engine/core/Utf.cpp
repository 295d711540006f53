/*
 * Converts between UTF-8, UTF-16 and UTF-32, with UTF-32 as the step between the other two.
 * Malformed input does not stop a conversion: the broken piece becomes U+FFFD and reading goes on
 * behind it.
 */
#include "engine/core/Utf.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SUPPLEMENTARY = 0x10000;

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < HIGH_SURROGATES || code > 0xDFFF);
}

// Takes one character off the front of `text`, which must not be empty. At least the lead byte
// goes each time, so a loop over it ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no lead before it, and no character is
    // longer than four bytes.
    if (length == 1 || length > 4) return REPLACEMENT;
    // Keeps the payload bits of the lead; each further byte adds six. E2 82 AC starts as 0x2,
    // becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 5> LOWEST_OF_LENGTH = {0, 0, 0x80, 0x800, SUPPLEMENTARY};
    // Refuses codes written longer than needed: C0 80 decodes to 0, below the 0x80 that two bytes
    // start at.
    return code >= LOWEST_OF_LENGTH[length] && IsCharacter(code) ? code : REPLACEMENT;
}

}  // namespace

std::u32string Utf8ToUtf32(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEADS = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = REPLACEMENT;
        int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < SUPPLEMENTARY ? 2 : 3;
        bytes += static_cast<char>(LEADS[trailing] | code >> 6 * trailing);
        while (trailing-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return bytes;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t code : Utf8ToUtf32(text)) {
        if (code < SUPPLEMENTARY) {
            units += static_cast<char16_t>(code);
        } else {
            // The offset above 0x10000 has 20 bits, ten for each surrogate: U+1F600 becomes D83D
            // DE00.
            units += static_cast<char16_t>(HIGH_SURROGATES + ((code - SUPPLEMENTARY) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATES + (code & 0x3FF));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A surrogate without its partner is passed on alone, and Utf32ToUtf8 replaces it.
        if ((code & 0xFC00) == HIGH_SURROGATES && i + 1 < text.size() && (text[i + 1] & 0xFC00) == LOW_SURROGATES) {
            code = SUPPLEMENTARY + ((code - HIGH_SURROGATES) << 10) + (text[++i] - LOW_SURROGATES);
        }
        codes += code;
    }
    return Utf32ToUtf8(codes);
}
