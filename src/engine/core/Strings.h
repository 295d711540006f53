#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Small text helpers. None depends on the process's locale, and the views point into the text given.

std::string_view Trim(std::string_view text);

// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

// The whole text as a number, with optional white space around it and an optional sign. Junk and overflow fail.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
