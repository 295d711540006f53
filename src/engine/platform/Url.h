#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes every byte but ASCII letters, digits, "-._~" and those in `keep` as %XX; a space becomes %20.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

// The file:// address of a path.
std::string FileUrl(const std::filesystem::path& path);
