// A downloaded table archive, unpacked as the download service does: into an empty folder beside the cache. Whatever
// the archive holds, nothing is written outside that folder, and an archive that unpacks is read back entry for entry.

#include "engine/platform/Files.h"
#include "engine/platform/Zip.h"
#include "services/TableArchive.h"
#include "tests/fuzz/Fuzz.h"

namespace fs = std::filesystem;

namespace {

fs::path root;

size_t CountFiles(const fs::path& folder) {
    size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += !entry.is_directory();
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    root = Fuzz::Scratch("archive");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view archive = Fuzz::Text(data, size);
    const fs::path folder = root / "tables.new";
    fs::remove_all(folder);
    fs::create_directories(folder);

    std::vector<ZipEntry> entries;
    const Outcome read = Zip::Read(archive, entries);
    Fuzz::Require(read || entries.empty(), "a refused archive gives no entries");
    if (read) {
        const std::optional<std::string> packed = Zip::Write(entries);
        std::vector<ZipEntry> again;
        if (packed) {
            Fuzz::Require(static_cast<bool>(Zip::Read(*packed, again)), "a written archive reads");
            Fuzz::Require(again.size() == entries.size(), "a written archive keeps its entries");
            for (size_t i = 0; i < entries.size(); ++i) {
                Fuzz::Require(again[i].name == entries[i].name && again[i].bytes == entries[i].bytes,
                              "a written archive keeps its entries' names and bytes");
            }
        }
    }

    TableArchive::Unpack(archive, folder);
    Fuzz::Require(CountFiles(root) == CountFiles(folder), "nothing is unpacked outside the folder");
    return 0;
}
