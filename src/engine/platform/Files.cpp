/*
 * Reads, lists, deletes and replaces whole files. The heart is Replace: it writes the bytes to a
 * side file next to the target and renames that over it, so a reader finds either the old file or
 * the new one. ReplaceThrough takes the steps in their fixed order, and Replace removes the side
 * file when one of them fails. A process that dies in between leaves its side file for
 * DeleteSideFiles.
 */
#include "engine/platform/Files.h"

#include "engine/platform/Descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr std::string_view SIDE_FILE_MARK = ".writing-";

Outcome Report(std::string_view action, const fs::path& path, std::error_code error) {
    return {error ? fmt::format("Cannot {} {}: {}", action, path.string(), error.message()) : ""};
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes or be interrupted by a signal; the loop goes on
        // with what is left.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Gives the file a second name, so that its own name never stands empty.
bool KeepOld(const fs::path& file, const fs::path& keepAs) {
    if (keepAs.empty() || !Exists(file)) return true;
    // link refuses a name that exists, so the former copy has to go first.
    unlink(keepAs.c_str());
    if (link(file.c_str(), keepAs.c_str()) == 0) return true;
    // Not every file system has hard links.
    const auto bytes = Read(file);
    // This Replace runs with default options, so it keeps no old copy of its own and cannot come
    // back here.
    return bytes && Replace(keepAs, *bytes);
}

std::error_code ReplaceThrough(const fs::path& side, const fs::path& file, const fs::path& folder,
                               std::string_view bytes, const ReplaceOptions& options) {
    const auto reach = [&](ReplaceStep step) {
        if (!options.failStep || !options.failStep(step)) return true;
        // A step failed by a test leaves its error in errno, where lastError looks for real ones
        // too.
        errno = EIO;
        return false;
    };
    const auto lastError = [] { return std::error_code(errno ? errno : EIO, std::generic_category()); };

    if (!reach(ReplaceStep::CreateSideFile)) return lastError();
    const Descriptor output(open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!output.IsOpen()) return lastError();
    if (!reach(ReplaceStep::Write) || !WriteAll(output.Number(), bytes)) return lastError();
    // The bytes must be on the disk before the rename, or a power cut could leave the file's name
    // on empty or half-written content.
    if (!reach(ReplaceStep::SyncFile) || fsync(output.Number()) != 0) return lastError();
    // The new bytes are down by now, so a failed write leaves the former kept copy alone.
    if (!reach(ReplaceStep::KeepOld) || !KeepOld(file, options.keepOldAs)) return lastError();
    if (!reach(ReplaceStep::Rename) || rename(side.c_str(), file.c_str()) != 0) return lastError();
    if (!reach(ReplaceStep::SyncFolder)) return lastError();
    // The rename is sure to outlast a power cut only once the folder is synced. An error from here
    // on comes after the file has changed.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: this file system has no way to sync a folder.
    if (!directory.IsOpen() || (fsync(directory.Number()) != 0 && errno != EINVAL)) return lastError();
    return {};
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool IsPlainName(std::string_view name) {
    // The length is given because one of the four characters is a zero byte, at which a plain
    // literal would end.
    constexpr std::string_view SPECIAL("/\\:\0", 4);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(SPECIAL) == std::string_view::npos;
}

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> block;
    // read gives 0 at the end of the file; -1 also enters the loop, where an interrupted call is
    // tried again.
    while (const ssize_t count = read(input.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        paths.push_back(entry->path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

Outcome MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return Report("make the folder", folder, error);
}

Outcome Delete(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return Report("delete", path, error);
}

Outcome Replace(const fs::path& file, std::string_view bytes, const ReplaceOptions& options) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (Outcome made = MakeFolders(folder); !made) return made;

    // Several processes and threads may write into one folder, so each write has a side file of its own.
    static std::atomic<unsigned> serial;
    // It lies beside the target because rename cannot cross file systems. The first write of
    // process 41 to "a" uses "a.writing-41-0".
    const fs::path side = fmt::format("{}{}{}-{}", file.string(), SIDE_FILE_MARK, getpid(), serial++);
    const std::error_code error = ReplaceThrough(side, file, folder, bytes, options);
    if (error) unlink(side.c_str());
    return Report("write", file, error);
}

void DeleteSideFiles(const fs::path& file) {
    const std::string prefix = file.filename().string().append(SIDE_FILE_MARK);
    for (const fs::path& path : List(file.parent_path())) {
        if (path.filename().string().starts_with(prefix)) Delete(path);
    }
}

}  // namespace Files
