#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

class TableSet;

// The two places that table files come from: the game's own data, and the cache that the download service fills.
namespace TableFiles {

enum class Storage { BuiltIn = 1, Cache = 2 };

// A fresh set, all from one place. Throws TableError if a file is missing or damaged.
std::unique_ptr<TableSet> Load(Storage storage);
std::unique_ptr<TableSet> LoadFolder(const std::filesystem::path& folder);

// Makes the download service take the cache for empty, so that it fetches the set again.
void ForgetCacheVersion();

struct LastVersion {
    int version = 0;
    Storage storage = Storage::BuiltIn;

    bool operator==(const LastVersion&) const = default;
};

// The newer of a table's two files, the built-in one on a tie. A missing file has version 0; one too short to have a
// version throws TableError.
LastVersion GetLastVersion(std::string_view tableName);

}  // namespace TableFiles
