/*
 * Escapes text byte by byte for use in addresses, and builds file addresses from absolute paths
 * with it.
 */
#include "engine/platform/Url.h"

#include <fmt/format.h>

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (char byte : text) {
        if (UNRESERVED.find(byte) != UNRESERVED.npos || keep.find(byte) != keep.npos) {
            encoded += byte;
        } else {
            // Without the cast, bytes above 7F could format as negative numbers; "é" in UTF-8
            // becomes %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + PercentEncode(std::filesystem::absolute(path).string(), "/");
}
