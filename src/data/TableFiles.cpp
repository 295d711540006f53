/*
 * Reads the binary tables from the game's assets or from the cache, and tells which of the two
 * holds the newer copy. A Storage value becomes a folder, a table's name becomes a path in it, and
 * TableBinary parses the bytes. Loading fills a whole set or throws, while the version check reads
 * just the two files of one table. Nothing is remembered between calls, so each reads the disk
 * again.
 */
#include "data/TableFiles.h"

#include "data/Define.h"
#include "data/tables/TableBinary.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace TableFiles {

namespace {

std::filesystem::path FolderOf(Storage storage) {
    const Folders& folders = Platform::Get().GetFolders();
    return storage == Storage::BuiltIn ? folders.assets / "Table" : folders.cache / VAZ::Define::LOCAL_TABLE_DATA_DIR;
}

// The files are binary, whatever their extension says.
std::filesystem::path PathOf(std::string_view tableName, const std::filesystem::path& folder) {
    return folder / fmt::format("{}.txt", tableName);
}

int VersionOf(std::string_view tableName, Storage storage) {
    const auto bytes = Files::Read(PathOf(tableName, FolderOf(storage)));
    return bytes ? TableBinary::ReadVersion(*bytes) : 0;
}

}  // namespace

std::unique_ptr<TableSet> Load(Storage storage) {
    return LoadFolder(FolderOf(storage));
}

std::unique_ptr<TableSet> LoadFolder(const std::filesystem::path& folder) {
    auto tables = std::make_unique<TableSet>();
    // The set is still local here, so a throw discards the tables already filled and no caller
    // sees half a set.
    for (Table* table : tables->All()) {
        const std::filesystem::path path = PathOf(table->Name(), folder);
        const auto bytes = Files::Read(path);
        if (!bytes) throw TableError(fmt::format("Table {} is missing: {}", table->Name(), path.string()));
        TableBinary::LoadFromStream(*table, *bytes);
    }
    return tables;
}

// Only the version record goes; the cached tables themselves stay. A failed deletion is logged and
// not thrown, so the caller can carry on with other tables.
void ForgetCacheVersion() {
    const auto folder = Platform::Get().GetFolders().cache / VAZ::Define::LOCAL_TABLE_INFO_DIR;
    if (const Outcome deleted = Files::Delete(folder / VAZ::Define::LOCAL_TABLE_INFOFILE); !deleted) {
        Log::Warning("The tables' version record cannot be deleted: {}", deleted.error);
    }
}

LastVersion GetLastVersion(std::string_view tableName) {
    const int builtIn = VersionOf(tableName, Storage::BuiltIn);
    const int cached = VersionOf(tableName, Storage::Cache);
    // With versions 5 and 6 the cache wins; with 5 and 5 the strict comparison keeps the built-in
    // file.
    return builtIn < cached ? LastVersion{cached, Storage::Cache} : LastVersion{builtIn, Storage::BuiltIn};
}

}  // namespace TableFiles
