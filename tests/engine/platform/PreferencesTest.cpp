/*
 * Checks that preferences survive bad values, failing disks, a full disk, slow writes and damaged
 * files. Tests change values through one Preferences object and then judge the folder as a newly
 * started process would find it. Two keys are set as a pair, so a half-written state shows up as a
 * mismatch. A hook called at the steps of replacing the file lets a test fail or delay a chosen
 * step.
 */
#include "engine/platform/Preferences.h"

#include "tests/engine/support/Eventually.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <cmath>
#include <csignal>

namespace {

using Files::ReplaceStep;

class PreferencesTest : public testing::Test {
protected:
    // A purchase changes two keys, and the disk must never show one without the other.
    static void SetPurchases(Preferences& preferences, int count) {
        preferences.SetInt("Spent", count);
        preferences.SetString("Granted", std::to_string(count));
    }

    // What a new process would find if this one died now.
    int PurchasesOnDisk() const {
        // Opening a folder can repair it or clear leftovers, so the look is taken at a copy and
        // the real one stays as it was.
        const TemporaryFolder copy;
        std::filesystem::copy(folder.Path(), copy.Path());
        const Preferences found(copy / "prefs.json");
        // With both keys missing, the two defaults of -1 still match; a pair torn apart does not.
        EXPECT_EQ(found.GetString("Granted", "-1"), std::to_string(found.GetInt("Spent", -1)));
        return found.GetInt("Spent", -1);
    }

    void SaveTwice() const {
        // Leaving the scope saves, so this ends with 2 in prefs.json and 1 in the last good copy.
        for (int count : {1, 2}) {
            Preferences preferences(file);
            SetPurchases(preferences, count);
        }
    }

    LogCapture log;
    TemporaryFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypes) {
    {
        Preferences preferences(file);
        preferences.SetInt("Zero", 0);
        preferences.SetInt("Lowest", INT32_MIN);
        preferences.SetFloat("Tenth", 0.1f);
        preferences.SetFloat("Whole", 1);
        // NAN is turned down and the 1 from the line above stays.
        preferences.SetFloat("Whole", NAN);
        preferences.SetString("Name", "\"한\"\n\xFF");
        preferences.SetInt("Gone", 1);
        // Puts the key on disk first, so that its deletion has to be written too.
        preferences.Flush();
        preferences.DeleteKey("Gone");
    }
    const Preferences loaded(file);
    EXPECT_EQ(loaded.GetInt("Zero", 7), 0);
    EXPECT_EQ(loaded.GetInt("Lowest"), INT32_MIN);
    EXPECT_EQ(loaded.GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(loaded.GetFloat("Whole"), 1);
    // A float is not converted for GetInt: the default 7 comes back, not the stored 1.
    EXPECT_EQ(loaded.GetInt("Whole", 7), 7);
    EXPECT_EQ(loaded.GetString("Name"), "\"한\"\n\uFFFD");
    EXPECT_FALSE(loaded.HasKey("Gone"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PreferencesTest, FailingOrDyingAtEachStepLeavesTheOldStateOrTheNew) {
    for (int step = 0; step <= static_cast<int>(ReplaceStep::SyncFolder); ++step) {
        SCOPED_TRACE(step);
        SaveTwice();
        // The hook runs before its step takes effect, so up to and including Rename the disk still
        // holds 2; after it, the new 3 is in place.
        const int expected = step > static_cast<int>(ReplaceStep::Rename) ? 3 : 2;
        bool diskIsBad = true;
        Preferences preferences(file, [&](ReplaceStep reached) {
            if (!diskIsBad || reached != static_cast<ReplaceStep>(step)) return false;
            EXPECT_EQ(PurchasesOnDisk(), expected);
            return true;
        });
        SetPurchases(preferences, 3);
        log.warnings.clear();
        EXPECT_FALSE(preferences.Flush());
        EXPECT_FALSE(preferences.Flush());
        EXPECT_EQ(PurchasesOnDisk(), expected);
        // Two flushes failed, but the same trouble is reported once.
        EXPECT_EQ(log.warnings.size(), 1u);

        diskIsBad = false;
        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(PurchasesOnDisk(), 3);
        // Just the file and its last good copy remain, with no half-written file from the failed
        // tries.
        EXPECT_EQ(Files::List(folder.Path()).size(), 2u);
    }
}

TEST_F(PreferencesTest, AWriteThatRunsOutOfRoomIsTriedAgainOnLaterFrames) {
    SaveTwice();
    Preferences preferences(file);
    SetPurchases(preferences, 3);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tenBytes{10, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    const bool saved = preferences.Flush();
    // Put back before the checks, because PurchasesOnDisk writes files as well.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(saved);
    EXPECT_EQ(PurchasesOnDisk(), 2);

    const auto before = Files::Read(file);
    EXPECT_TRUE(Eventually([&] {
        preferences.SaveChanges();
        return Files::Read(file) != before;
    }));
    EXPECT_EQ(PurchasesOnDisk(), 3);
}

TEST_F(PreferencesTest, FramesGoOnDuringASlowWriteAndOnlyChangesAreWritten) {
    std::atomic<bool> diskAnswers = false;
    std::atomic<int> writes = 0;
    Preferences preferences(file, [&](ReplaceStep step) {
        if (step != ReplaceStep::Write) return false;
        ++writes;
        // Holds the write until the disk answers; false then lets the step go on, and true after a
        // vain wait fails it.
        return !Eventually([&] { return diskAnswers.load(); });
    });
    for (int frame = 1; frame <= 5; ++frame) {
        SetPurchases(preferences, frame);
        preferences.SaveChanges();
    }
    diskAnswers = true;
    EXPECT_TRUE(preferences.Flush());
    SetPurchases(preferences, 5);
    EXPECT_TRUE(preferences.Flush());
    // The first write is held with frame 1, and one more carries the newest state, 5. Setting 5
    // again changes nothing and causes no third write.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(PurchasesOnDisk(), 5);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheLastGoodOneUsed) {
    int number = 0;
    // The last number is 2^32 + 2, which would pass for a valid 2 if it were cut to 32 bits.
    for (const char* damage : {"", "{\"Spent\": 2, \"Gra", "[]", "{\"Spent\": null}", "{\"Spent\": 4294967298}"}) {
        SCOPED_TRACE(damage);
        SaveTwice();
        folder.Write("prefs.json", damage);
        const auto leftover = folder.Write("prefs.json.writing-1-0", "{");
        // The 1 comes from the last good copy; the damaged file had replaced the 2.
        EXPECT_EQ(Preferences(file).GetInt("Spent"), 1);
        EXPECT_EQ(Files::Read(folder / fmt::format("prefs.json.damaged-{}", ++number)), damage);
        EXPECT_EQ(Files::Read(file), Files::Read(folder / "prefs.json.last-good"));
        EXPECT_FALSE(Files::Exists(leftover));
    }
}

}  // namespace
