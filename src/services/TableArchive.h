#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Outcome.h"

namespace VAZ {
struct TableVersion;
}

// A set of tables as it is published: a zip with the table files at its root, and a version record beside it.
namespace TableArchive {

// Why a folder is not a whole, readable set, if it is not.
Outcome CheckFolder(const std::filesystem::path& folder);

// Unpacks into an empty folder and checks the result. The archive may be anything at all: nothing is written outside
// the folder, and after a failure the folder is to be thrown away.
Outcome Unpack(std::string_view archive, const std::filesystem::path& folder);

// Puts the tables of a folder on the file storage whose root is `storage`, for the apps of this version.
Outcome Publish(const std::filesystem::path& tables, const std::filesystem::path& storage,
                const std::string& appVersion, const VAZ::TableVersion& record);

}  // namespace TableArchive
