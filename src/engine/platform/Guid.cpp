/*
 * Fills a Guid with random bytes and writes it as text.
 */
#include "engine/platform/Guid.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <system_error>

Guid Guid::New() {
    Guid guid;
    if (getentropy(guid._bytes.data(), guid._bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "The system has no random bytes");
    }
    // The marks of version 4 and of the standard variant.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    // Keeps the low six bits and sets the top two to binary 10, so the byte's first digit is 8, 9,
    // a or b.
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::string Guid::ToString() const {
    std::string text = ToDigits();
    // The places count the dashes already inserted: 13 is 8 + 1 + 4.
    for (size_t at : {8, 13, 18, 23}) text.insert(at, 1, '-');
    return text;
}

std::string Guid::ToDigits() const {
    return fmt::format("{:02x}", fmt::join(_bytes, ""));
}
