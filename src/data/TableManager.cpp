/*
 * Chooses the table set that the game runs on and publishes it through static pointers. LoadAll
 * tries the cache unless told otherwise, turns to the built-in set if that fails, and passes the
 * result to RestoreStaticModule, which takes ownership and repoints every name. The set lives at
 * file scope, so the pointers do not depend on a manager object.
 */
#include "data/TableManager.h"

#include "data/TableFiles.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"
#include "engine/core/Log.h"

namespace {

// Not the manager's own, so that rows outlive every object that holds one.
std::unique_ptr<TableSet> published;

std::unique_ptr<TableSet> TryLoadCache() {
    try {
        return TableFiles::Load(TableFiles::Storage::Cache);
    } catch (const TableError& error) {
        Log::Warning("Using the built-in tables instead of the downloaded ones. {}", error.what());
        // Without this the damaged set would still count as downloaded.
        TableFiles::ForgetCacheVersion();
        return nullptr;
    }
}

}  // namespace

Handle<TableManager> TableManager::msInstance;

void TableManager::OnCreate() {
    if (!msInstance) msInstance = this;
}

void TableManager::LoadAll(bool InForceResources) {
    auto tables = InForceResources ? nullptr : TryLoadCache();
    // Loading finishes before anything is published, so a throw leaves the earlier set in use.
    RestoreStaticModule(tables ? std::move(tables) : TableFiles::Load(TableFiles::Storage::BuiltIn));
}

void TableManager::RestoreStaticModule(std::unique_ptr<TableSet> tables) {
    published = std::move(tables);
#define PUBLISH_TABLE(Name) Name = published ? &published->Name : nullptr;
    // Named separately because the list macro does not contain it.
    PUBLISH_TABLE(Config_Setting)
    FOR_EACH_TABLE(PUBLISH_TABLE)
}

int TableManager::GetLastVersion(std::string_view InTableName) {
    // Unknown names, and calls made before a set is published, give 0 without reading a file.
    return published && published->Find(InTableName) ? TableFiles::GetLastVersion(InTableName).version : 0;
}
