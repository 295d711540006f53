#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// Two to four dotted numbers, compared part by part. A missing part is -1 and so lower than 0: 1.2 < 1.2.0.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};
