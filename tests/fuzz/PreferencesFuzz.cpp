// The preferences file, which holds the player's whole save, opened as at start-up with a good copy from the write
// before beside it. A file that cannot be read is set aside and the good copy used; one that is read saves back into a
// file that opens again.

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/fuzz/Fuzz.h"

namespace fs = std::filesystem;

namespace {

fs::path folder;
constexpr const char* LAST_GOOD = R"({"Sentinel": 7})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    folder = Fuzz::Scratch("prefs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const fs::path file = folder / "prefs.json";
    Fuzz::Require(
        Files::Replace(file, Fuzz::Text(data, size)) && Files::Replace(file.string() + ".last-good", LAST_GOOD),
        "the files are written");

    bool isRead = false;
    {
        Preferences preferences(file);
        isRead = fs::exists(file);
        if (!isRead) {
            Fuzz::Require(fs::exists(file.string() + ".damaged-1"), "an unreadable file is set aside");
            Fuzz::Require(preferences.GetInt("Sentinel") == 7, "an unreadable file gives the good copy");
        }
        preferences.SetString("Probe", "written");
        Fuzz::Require(preferences.Flush(), "the preferences save");
    }

    Preferences again(file);
    Fuzz::Require(!fs::exists(file.string() + (isRead ? ".damaged-1" : ".damaged-2")), "a saved file reads");
    Fuzz::Require(again.GetString("Probe") == "written", "a saved file keeps what was set");
    return 0;
}
