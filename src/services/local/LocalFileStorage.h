#pragma once

#include "services/backends/IFileStorage.h"

// Fetches files by a real request, from the storage host of the settings or else from the server folder.
class LocalFileStorage : public IFileStorage {
public:
    Task<std::optional<std::string>> Get(std::string path, TimeSpan limit) override;
};
