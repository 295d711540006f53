#pragma once

#include <filesystem>
#include <optional>

#include "data/TableVersion.h"
#include "engine/core/Outcome.h"
#include "services/VazBase.h"

// Before the tables are loaded, fetches the set that is published for this version of the app, if the cache holds
// another. It ends with one choice for all tables, cached or built in, and never fails start-up.
class Vaz_CDN : public VazBase<Vaz_CDN> {
public:
    static constexpr const char* NAME = "Vaz_CDN";

    bool IsTableForceResources = false;
    // The record of the set in use; none for the built-in set.
    std::optional<VAZ::TableVersion> CurrentTableVersion;

    Task<> LoadTableData();

    // For the options screen and the support mail.
    std::string GetCurrentVerString() const;

    void ResetCDN();
    static bool TryParseVersion(std::string_view json, std::optional<VAZ::TableVersion>& record);
    // Whether there is a record and it admits this version of the app.
    static bool CheckServerFileAvailable(const std::optional<VAZ::TableVersion>& record);
    static bool IsDownloadRequired(const std::optional<VAZ::TableVersion>& server,
                                   const std::optional<VAZ::TableVersion>& local,
                                   std::optional<VAZ::TableVersion>& latest);
    static void DeleteAllTableFiles(const std::filesystem::path& folder);

    static std::string GetTableCDNDirectory();
    static std::string GetTableDataFileName();

private:
    Routine ILoadTableData();
    std::optional<VAZ::TableVersion> ReadLocalRecord() const;
    Outcome Install(std::string_view archive, std::string_view recordText) const;

    std::filesystem::path _infoFolder;
    std::filesystem::path _dataFolder;
};
