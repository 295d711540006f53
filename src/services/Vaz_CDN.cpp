/*
 * Chooses at start-up between the cached tables, a newly downloaded set and the built-in ones.
 * ILoadTableData reads the cached record, fetches the server's, and fetches the archive only if
 * their dates differ; Install then unpacks it beside the cache and swaps it in.
 * CurrentTableVersion starts as the cached record and changes only after a successful install, so
 * a failure on the way leaves the earlier choice standing.
 */
#include "services/Vaz_CDN.h"

#include "app/EditorUtil.h"
#include "app/Settings.h"
#include "data/Define.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Version.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "services/AwaitReply.h"
#include "services/TableArchive.h"
#include "services/backends/Backends.h"
#include "services/backends/IFileStorage.h"

namespace fs = std::filesystem;
using VAZ::Define;
using VAZ::TableVersion;

namespace {

const std::string& AppVersion() {
    return Platform::Get().GetDevice().AppVersion();
}

// Nothing once the deadline has passed, however steadily the file comes.
Task<std::optional<std::string>> Download(Object& owner, std::string file, double deadline) {
    // Both downloads share one deadline, so the second gets what the first has left: of 10
    // seconds, a record that took 4 leaves the archive at most 6.
    const auto left = static_cast<float>(deadline - Time::UnscaledElapsed());
    const Task<std::optional<std::string>> request =
        Backends::Inst->Storage->Get(Vaz_CDN::GetTableCDNDirectory() + "/" + file, TimeSpan::FromSeconds(left));
    // The outer optional is empty on a timeout and the inner one is the storage's own answer;
    // value_or folds them into one.
    co_return (co_await AwaitReply(owner, request, left)).value_or(std::nullopt);
}

// Exchanges two folders by way of a third name, which must be free. If the second rename fails,
// the last one puts the first folder back where it was.
Outcome Swap(const fs::path& first, const fs::path& second, const fs::path& spare) {
    std::error_code error;
    fs::rename(first, spare, error);
    if (error) return {error.message()};
    fs::rename(second, first, error);
    std::error_code ignored;
    fs::rename(spare, error ? first : second, ignored);
    return {error ? error.message() : ""};
}

}  // namespace

Task<> Vaz_CDN::LoadTableData() {
    return StartCoroutine(ILoadTableData());
}

Routine Vaz_CDN::ILoadTableData() {
    ResetCDN();
    // A slow server must not hold the loading screen: past this, start-up goes on as after a failed download.
    const double deadline = Time::UnscaledElapsed() + Settings::Current.tableDownloadSeconds;
    const std::optional<TableVersion> local = ReadLocalRecord();
    CurrentTableVersion = local;

    const std::string recordText =
        (co_await Download(*this, Format(Define::TABLE_INFOFILE_FORMAT, AppVersion()), deadline)).value_or("");
    std::optional<TableVersion> server;
    // Text that is no record leaves server empty; then no download is required and the cached set
    // stays.
    TryParseVersion(recordText, server);

    if (std::optional<TableVersion> latest;
        IsDownloadRequired(server, local, latest) && CheckServerFileAvailable(server)) {
        co_await NextFrame();
        const std::optional<std::string> archive = co_await Download(*this, GetTableDataFileName(), deadline);
        if (const Outcome installed = archive ? Install(*archive, recordText) : Outcome{"the download failed"}) {
            CurrentTableVersion = latest;
        } else {
            Log::Warning("The published tables of {} are not used: {}", server->Date, installed.error);
        }
    }
    // True only when there was neither a usable cached set nor a successful install.
    IsTableForceResources = !CurrentTableVersion;
}

// Sets the two folder paths and makes the folders, so it must run before ReadLocalRecord and
// Install.
void Vaz_CDN::ResetCDN() {
    CurrentTableVersion.reset();
    IsTableForceResources = false;
    const fs::path& cache = Platform::Get().GetFolders().cache;
    _infoFolder = cache / Define::LOCAL_TABLE_INFO_DIR;
    _dataFolder = cache / Define::LOCAL_TABLE_DATA_DIR;
    Files::MakeFolders(_infoFolder);
    Files::MakeFolders(_dataFolder);
}

// A record counts only while its set can be used: the app may have been updated, and the system may clear caches.
std::optional<TableVersion> Vaz_CDN::ReadLocalRecord() const {
    std::optional<TableVersion> record;
    TryParseVersion(Files::Read(_infoFolder / Define::LOCAL_TABLE_INFOFILE).value_or(""), record);
    // The version test comes first because it is cheap, while CheckFolder loads the whole set.
    return CheckServerFileAvailable(record) && TableArchive::CheckFolder(_dataFolder) ? record : std::nullopt;
}

// The cached set is touched only once the new one is known to be good.
Outcome Vaz_CDN::Install(std::string_view archive, std::string_view recordText) const {
    // Both names lie next to the data folder, which lets Swap work by renaming alone.
    const fs::path side = _dataFolder.string() + ".new";
    const fs::path spare = _dataFolder.string() + ".old";
    // Leftovers of an interrupted run would block the renames or mix with the new files.
    Files::Delete(spare);
    DeleteAllTableFiles(side);

    Outcome outcome = TableArchive::Unpack(archive, side);
    if (outcome) outcome = Swap(_dataFolder, side, spare);
    if (outcome) {
        // The record follows the files: if the run is cut off between the two, the old date still
        // differs from the server's and the next start fetches again. If writing it fails, a
        // second Swap brings the old files back to match the old record.
        outcome = Files::Replace(_infoFolder / Define::LOCAL_TABLE_INFOFILE, recordText);
        if (!outcome) Swap(_dataFolder, side, spare);
    }
    // After a success this holds the replaced set, after a failure the rejected one.
    Files::Delete(side);
    return outcome;
}

bool Vaz_CDN::TryParseVersion(std::string_view json, std::optional<TableVersion>& record) {
    record = TableVersion::FromJson(json);
    return record.has_value();
}

// MinAppVersion works as an upper bound: 1.2.0 admits apps 1.1.9 and 1.2.0 but not 1.2.1. A
// version that does not parse admits nothing.
bool Vaz_CDN::CheckServerFileAvailable(const std::optional<TableVersion>& record) {
    if (!record) return false;
    const std::optional<Version> own = Version::Parse(AppVersion());
    const std::optional<Version> highest = Version::Parse(record->MinAppVersion);
    return own && highest && *own <= *highest;
}

bool Vaz_CDN::IsDownloadRequired(const std::optional<TableVersion>& server, const std::optional<TableVersion>& local,
                                 std::optional<TableVersion>& latest) {
    // Dates are compared for difference, not for order, so a server that goes back to an earlier
    // set is followed too.
    const bool isRequired = server && (!local || local->Date != server->Date);
    latest = isRequired ? server : local;
    return isRequired;
}

void Vaz_CDN::DeleteAllTableFiles(const fs::path& folder) {
    for (const fs::path& file : Files::List(folder)) Files::Delete(file);
}

std::string Vaz_CDN::GetCurrentVerString() const {
    if (EditorUtil::IsEditor()) return "editor";
    return std::to_string(CurrentTableVersion ? CurrentTableVersion->Date : 0);
}

std::string Vaz_CDN::GetTableCDNDirectory() {
    return Define::CDN_TABLE_DIR_DEV;
}

// Publish builds its folder and file names from the same constants, so the two sides must change
// together.
std::string Vaz_CDN::GetTableDataFileName() {
    return Format(Define::TABLE_DATAFILE_FORMAT_DEV, AppVersion());
}
