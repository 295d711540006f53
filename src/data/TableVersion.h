#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VAZ {

// The record that is published beside a downloadable table set, and kept beside the cached one.
struct TableVersion {
    std::string MinAppVersion;  // Despite its name, the highest app version that may take the set.
    int32_t FileVersion = 0;
    int64_t Date = 0;  // A set is downloaded when this differs from the cached set's.
    std::string Date_String;

    // Nothing for a text that is no such record. Missing members keep their defaults.
    static std::optional<TableVersion> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace VAZ
