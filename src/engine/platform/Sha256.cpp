/*
 * Hashes the bytes with a single OpenSSL call and formats the digest.
 */
#include "engine/platform/Sha256.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <array>

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Padding each byte to two digits, 10 as "0a", keeps the length at 64.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
