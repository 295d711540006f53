/*
 * Checks, unpacks and publishes sets of table files. Both directions share one test of wholeness:
 * Unpack runs CheckFolder on what it has written, and Publish runs it before it packs anything. A
 * failure comes back as an Outcome with a text, while an empty Outcome means success.
 */
#include "services/TableArchive.h"

#include "data/Define.h"
#include "data/TableFiles.h"
#include "data/TableVersion.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"
#include "engine/core/Format.h"
#include "engine/core/Version.h"
#include "engine/platform/Files.h"
#include "engine/platform/Zip.h"

namespace TableArchive {

namespace {

// Far above a real set, which is 34 files of under a megabyte together.
constexpr ZipLimits LIMITS{.entries = 256, .totalBytes = 64 << 20};

}  // namespace

Outcome CheckFolder(const std::filesystem::path& folder) {
    try {
        TableFiles::LoadFolder(folder);
        return {};
    } catch (const TableError& error) {
        return {error.what()};
    }
}

Outcome Unpack(std::string_view archive, const std::filesystem::path& folder) {
    std::vector<ZipEntry> entries;
    if (Outcome read = Zip::Read(archive, entries, LIMITS); !read) return read;
    // Names are checked in a pass of their own, so that an archive with one bad entry is refused
    // before the first file is written.
    for (const ZipEntry& entry : entries) {
        if (entry.isLink || !Files::IsPlainName(entry.name))
            return {"an entry is not a plain file at the archive's root"};
    }
    for (const ZipEntry& entry : entries) {
        if (Outcome written = Files::Replace(folder / entry.name, entry.bytes); !written) return written;
    }
    return CheckFolder(folder);
}

Outcome Publish(const std::filesystem::path& tables, const std::filesystem::path& storage,
                const std::string& appVersion, const VAZ::TableVersion& record) {
    // The version becomes part of both published file names, so text that does not parse is
    // refused before anything is read or written.
    if (!Version::Parse(appVersion)) return {appVersion + " is no version number"};
    if (Outcome whole = CheckFolder(tables); !whole) return whole;

    std::vector<ZipEntry> entries;
    for (const std::filesystem::path& file : Files::List(tables)) {
        std::optional<std::string> bytes = Files::Read(file);
        if (!bytes) return {file.string() + " cannot be read"};
        // Only the file name is kept, which puts each entry at the archive's root, where Unpack
        // requires it.
        entries.push_back({file.filename().string(), *std::move(bytes)});
    }
    const std::optional<std::string> archive = Zip::Write(entries);
    if (!archive) return {"the tables cannot be packed"};

    // The record goes last, so that no app keeps the old archive under the new date.
    using VAZ::Define;
    const std::filesystem::path folder = storage / Define::CDN_TABLE_DIR_DEV;
    if (Outcome written = Files::Replace(folder / Format(Define::TABLE_DATAFILE_FORMAT_DEV, appVersion), *archive);
        !written)
        return written;
    return Files::Replace(folder / Format(Define::TABLE_INFOFILE_FORMAT, appVersion), record.ToJson());
}

}  // namespace TableArchive
