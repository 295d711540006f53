#pragma once

#include "engine/platform/Descriptor.h"

#include <filesystem>

// Keeps a second process out of a data folder, where the two would overwrite each other's saves. The system lets go of
// the lock when the process ends, so a crash leaves none behind.
class FolderLock {
public:
    // Throws std::runtime_error when the folder is locked already or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor _file;
};
