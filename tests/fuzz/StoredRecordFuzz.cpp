// One part's stored record, as it is read from the preferences at start-up or from a cloud save. The first byte picks
// the part. A text that is refused leaves the part as it was; one that is read saves back into a text that reads to
// the same record.

#include "tests/fuzz/Fuzz.h"
#include "userdata/UserDataManager.h"

namespace {

// Owns the parts; nothing else of the game is started.
std::unique_ptr<UserDataManager> manager;
std::vector<StoredPart*> parts;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    manager = std::make_unique<UserDataManager>();
    for (const UserDataManager::PartEntry& entry : manager->StoredParts()) parts.push_back(entry.part);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    StoredPart& part = *parts[data[0] % parts.size()];
    const std::string_view text = Fuzz::Text(data + 1, size - 1);

    const std::string before = part.GetSaveData();
    const bool isRead = part.Parse(text);
    Fuzz::Require(isRead == part.FindProblem(text).empty(), "a text has a problem exactly when it is refused");
    if (!isRead) {
        Fuzz::Require(part.GetSaveData() == before, "a refused text leaves the record as it was");
        return 0;
    }

    const std::string saved = part.GetSaveData();
    Fuzz::Require(part.Parse(saved), "a saved record reads");
    Fuzz::Require(part.GetSaveData() == saved, "a saved record reads the same");
    return 0;
}
