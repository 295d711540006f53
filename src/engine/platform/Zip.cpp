/*
 * Unpacks zip archives held in memory into entries and packs entries back into bytes, with libzip
 * doing the format work. Reading and writing both wrap a memory buffer in a source and open an
 * archive on it. Reading draws all entries from one shared byte budget. Writing lets the archive
 * close into the buffer, then reads the result back from the source, which must therefore outlive
 * the archive.
 */
#include "engine/platform/Zip.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// An entry's Unix file mode sits in the upper half of its attributes.
constexpr int MODE_SHIFT = 16;

Archive Open(const Source& source, int flags) {
    // A successful open takes over the caller's reference to the source, so the extra one taken
    // below leaves both smart pointers with one to free.
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (archive) zip_source_keep(source.get());
    return archive;
}

// Counts the bytes that really come out, because the size that an entry declares may be a lie.
Outcome ReadEntry(zip_t* archive, zip_uint64_t index, size_t& bytesAllowed, ZipEntry& entry) {
    const char* name = zip_get_name(archive, index, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!name || !file) return {zip_strerror(archive)};
    entry.name = name;

    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    entry.isLink = S_ISLNK(attributes >> MODE_SHIFT);

    std::array<char, 65536> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) return {fmt::format("{}: {}", name, zip_file_strerror(file.get()))};
        // The budget carries over between entries: with 10 bytes allowed, an entry of 6 leaves 4,
        // and a following one of 5 fails.
        if (static_cast<size_t>(count) > bytesAllowed) return {"The archive unpacks to more than is allowed"};
        bytesAllowed -= static_cast<size_t>(count);
        entry.bytes.append(block.data(), static_cast<size_t>(count));
    }
    return {};
}

bool AddEntry(zip_t* archive, const ZipEntry& entry) {
    // The buffer is not copied, so the entry's bytes must stay alive and unchanged until the
    // archive is closed.
    zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = bytes ? zip_file_add(archive, entry.name.c_str(), bytes, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // Only a successful add takes ownership of the source. A repeated name fails here, since
        // overwriting is not requested.
        zip_source_free(bytes);
        return false;
    }
    // Archives hold local time, so this is the same date in every zone.
    std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    const zip_uint32_t mode = entry.isLink ? S_IFLNK | 0777 : entry.IsFolder() ? S_IFDIR | 0755 : S_IFREG | 0644;
    return zip_file_set_mtime(archive, index, std::mktime(&date), 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << MODE_SHIFT) == 0;
}

}  // namespace

bool ZipEntry::StaysInside() const {
    if (isLink || name.empty() || name.starts_with('/') || name.find('\\') != name.npos) return false;
    // Compares whole parts, so "a/../b" is refused while "a..b" passes.
    return std::ranges::none_of(Split(name, '/'), [](std::string_view part) { return part == ".."; });
}

Outcome Zip::Read(std::string_view bytes, std::vector<ZipEntry>& entries, ZipLimits limits) {
    entries.clear();
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Archive archive = Open(source, ZIP_RDONLY);
    if (bytes.empty() || !archive) return {"Not a zip archive"};

    const auto count = static_cast<size_t>(zip_get_num_entries(archive.get(), 0));
    // Checked before the vector is sized, so a huge count allocates nothing.
    if (count > limits.entries) return {"The archive has more entries than are allowed"};
    std::vector<ZipEntry> unpacked(count);
    for (size_t i = 0; i < count; ++i) {
        if (Outcome read = ReadEntry(archive.get(), i, limits.totalBytes, unpacked[i]); !read) return read;
    }
    // Handed over only once every entry has been read, so a failure midway leaves the caller's
    // vector empty.
    entries = std::move(unpacked);
    return {};
}

std::optional<std::string> Zip::Write(const std::vector<ZipEntry>& entries) {
    const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = Open(source, ZIP_TRUNCATE);
    if (!archive || entries.empty()) return std::nullopt;
    for (const ZipEntry& entry : entries) {
        if (!AddEntry(archive.get(), entry)) return std::nullopt;
    }
    // Compression and writing happen here. A failed close leaves the archive allocated, and its
    // smart pointer then discards it.
    if (zip_close(archive.get()) != 0) return std::nullopt;
    archive.release();  // Closing has freed it.

    zip_stat_t written;
    if (zip_source_stat(source.get(), &written) != 0 || zip_source_open(source.get()) != 0) return std::nullopt;
    std::string bytes(written.size, '\0');
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    // A read error gives -1, which fails this comparison just as a short read does.
    if (count != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
}
