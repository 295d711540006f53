#pragma once

#include "engine/core/Outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZipEntry {
    std::string name;  // As the archive has it, and so outside input.
    std::string bytes;
    bool isLink = false;

    bool IsFolder() const { return name.ends_with('/'); }
    // Whether unpacking it under its name stays inside the target folder: no link, no root, no "..".
    bool StaysInside() const;
};

struct ZipLimits {
    size_t entries = 4096;
    size_t totalBytes = 256 << 20;  // Unpacked.
};

// Zip archives in memory, stored or deflated.
namespace Zip {

// Unpacks all or nothing: a wrong checksum or a passed limit fails the whole archive and leaves `entries` empty.
Outcome Read(std::string_view archive, std::vector<ZipEntry>& entries, ZipLimits limits = {});

// The same entries always give the same bytes. Fails for a repeated name and for no entries at all.
std::optional<std::string> Write(const std::vector<ZipEntry>& entries);

}  // namespace Zip
