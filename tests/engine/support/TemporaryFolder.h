#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"

#include <stdexcept>

// A new, empty folder that is deleted with all that is in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / ("pairfait-" + Guid::New().ToDigits())) {
        std::filesystem::create_directory(_path);
    }
    ~TemporaryFolder() { Files::Delete(_path); }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    // Puts a file there and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
        if (const Outcome written = Files::Replace(_path / name, bytes); !written)
            throw std::runtime_error(written.error);
        return _path / name;
    }

private:
    std::filesystem::path _path;
};
