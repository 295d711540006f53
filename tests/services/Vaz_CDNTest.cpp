/*
 * Publishes table sets to the server folder, restarts the game and checks which set it has taken
 * into use. InUse joins the version with a value from the tables, and Publish derives both from
 * one date, so a new version paired with old tables would show up as two different numbers. The
 * tests go through damaged archives, a spoiled cache, unreadable records and slow or broken
 * downloads. Whatever goes wrong, the game must end up with a complete set: the cached one if it
 * is sound, otherwise the built-in one.
 */
#include "services/Vaz_CDN.h"

#include "data/TableFiles.h"
#include "data/TableManager.h"
#include "data/tables/TableBinary.h"
#include "data/tables/TableSet.h"
#include "engine/platform/Zip.h"
#include "services/TableArchive.h"
#include "tests/engine/support/LoopbackHttpServer.h"
#include "tests/services/ServiceTest.h"

namespace {

// Both paths are relative to the server folder; over HTTP the same paths follow the bucket name.
constexpr const char* RECORD = "Table/table_1.0.0_info.json";
constexpr const char* ARCHIVE = "Table/table_1.0.0_data.zip";

class Vaz_CDNTest : public ServiceTest {
protected:
    // Starts with nothing published, so `builtIn` describes the tables shipped with the game. A
    // set published later is noticed only after a restart.
    void SetUp() override {
        Start();
        builtIn = InUse();
    }

    // The built-in tables, with the cap on hearts changed to the set's date so that the two can be seen to agree.
    void Publish(int date, std::string minAppVersion = "1.0.0") {
        const TemporaryFolder folder;
        const std::unique_ptr<TableSet> tables = TableFiles::Load(TableFiles::Storage::BuiltIn);
        tables->Config_Setting.MaxHeart = date;
        for (const Table* table : tables->All())
            folder.Write(fmt::format("{}.txt", table->Name()), TableBinary::Write(*table, 1));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // carry on with the set published before.
        ASSERT_EQ(
            TableArchive::Publish(folder.Path(), server.Path(), "1.0.0", {.MinAppVersion = minAppVersion, .Date = date})
                .error,
            "");
    }

    static std::string InUse() {
        return fmt::format("{} {}", Vaz_CDN::Inst->GetCurrentVerString(), TableManager::Config_Setting->MaxHeart);
    }

    std::string AfterRestart() {
        Restart();
        return InUse();
    }

    std::string builtIn;
};

TEST_F(Vaz_CDNTest, APublishedSetIsUsedUntilAnotherDateIsPublished) {
    // Version 0 marks the built-in set.
    EXPECT_THAT(builtIn, testing::StartsWith("0 "));
    Publish(20);
    EXPECT_EQ(AfterRestart(), "20 20");
    Publish(10, "1.1");
    EXPECT_EQ(AfterRestart(), "10 10") << "an earlier date is another set too";
    // The latest date alone is not enough: the set marked 1.1 was taken, but this one, marked
    // 0.9.9, is passed over and the cached set stays.
    Publish(30, "0.9.9");
    EXPECT_EQ(AfterRestart(), "10 10");
    // With nothing left to fetch, the set comes from the device's cache.
    Files::Delete(server / "Table");
    EXPECT_EQ(AfterRestart(), "10 10");

    // The cache is not carried over to another app version, so the built-in tables return.
    options.platform.appVersion = "1.2.0";
    EXPECT_EQ(AfterRestart(), builtIn);
}

TEST_F(Vaz_CDNTest, ABadArchiveChangesNothing) {
    Publish(20);
    Restart();
    // Set 20 is cached and 21 is on offer. Each restart below therefore tries the archive, and "20
    // 20" means that it was turned down.
    Publish(21);
    const std::string good = *Files::Read(server / ARCHIVE);
    // Starts again from the good archive each time, so each case carries exactly one defect.
    const auto changed = [&](const std::function<void(std::vector<ZipEntry>&)>& change) {
        std::vector<ZipEntry> entries;
        Zip::Read(good, entries);
        change(entries);
        return Zip::Write(entries).value();
    };
    const auto with = [&](ZipEntry entry) { return changed([&](auto& entries) { entries.push_back(entry); }); };
    // The first three are incomplete or damaged. The other four hold all the good tables plus one
    // extra entry that could write outside the folder or into a subfolder, and that alone must be
    // enough to refuse the archive.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"a table missing", changed([](auto& entries) { entries.pop_back(); })},
        {"a table damaged", changed([](auto& entries) { entries.back().bytes.resize(13); })},
        {"climbing", with({"../escaped", "x"})},
        {"absolute", with({home / "cache/escaped", "x"})},
        {"in a folder", with({"a/b", "x"})},
        {"a link", with({"link", "/etc", true})},
    };
    for (const auto& [what, archive] : cases) {
        server.Write(ARCHIVE, archive);
        EXPECT_EQ(AfterRestart(), "20 20") << what;
        // Exactly these two entries may exist, so nothing has escaped into the cache folder and no
        // half-unpacked set is left behind.
        EXPECT_THAT(Files::List(home / "cache"), testing::ElementsAre(home / "cache/Table", home / "cache/Table_Info"))
            << what;
    }

    // The last bad archive is still on the server and this device has no cache to fall back on.
    SwitchToDevice("fresh");
    EXPECT_EQ(InUse(), builtIn);
}

TEST_F(Vaz_CDNTest, ASpoiledCacheIsFetchedAgainOrLeftAside) {
    Publish(20);
    Restart();
    // With a table missing, the cached set no longer counts as complete and is downloaded again,
    // although its date has not changed.
    Files::Delete(home / "cache/Table/Stage.txt");
    EXPECT_EQ(AfterRestart(), "20 20");

    home.Write("cache/Table/Stage.txt", "x");
    // The damaged table cannot be replaced now, so the whole cached set is put aside and not used
    // in part.
    Run("fault storage.get fail");
    EXPECT_EQ(AfterRestart(), builtIn);
}

TEST_F(Vaz_CDNTest, ARecordThatIsNoneLeavesTheBuiltInSet) {
    Publish(20);
    const std::string deep = R"({"a": )" + std::string(200'000, '[') + std::string(200'000, ']') + R"(, "b": 1})";
    // The archive beside the record is good, so only the record can be what keeps the built-in set
    // in use.
    for (const std::string& record : Texts{"", "<html>", R"({"MinAppVersion": "soon", "Date": 20})", deep}) {
        server.Write(RECORD, record);
        EXPECT_EQ(AfterRestart(), builtIn) << record.substr(0, 40);
    }
}

TEST_F(Vaz_CDNTest, DownloadsOverHttpOnlyWhatIsNew) {
    Publish(20);
    LoopbackHttpServer http;
    const std::string bucket = "/" + options.settings.cloudAppId + options.settings.cloudBucketSuffix + "/";
    const std::string archive = *Files::Read(server / ARCHIVE);
    http.Serve(bucket + RECORD, {*Files::Read(server / RECORD)});
    // The connection ends after 100 bytes, and a partial archive must not be used.
    http.Serve(bucket + ARCHIVE, {.body = archive, .stopAfter = 100});
    options.settings.cloudStorageHost = http.Url();
    EXPECT_EQ(AfterRestart(), builtIn);

    http.Serve(bucket + ARCHIVE, {archive});
    EXPECT_EQ(AfterRestart(), "20 20");
    EXPECT_EQ(AfterRestart(), "20 20");
    const auto record = testing::StartsWith(bucket + RECORD + "?v=");
    const auto data = testing::StartsWith(bucket + ARCHIVE + "?v=");
    // Three restarts make five requests: record and archive for the download cut short, both again
    // for the complete one, then only the record because the set is already cached.
    EXPECT_THAT(http.RequestedPaths(), testing::ElementsAre(record, data, record, data, record));
}

}  // namespace

TEST_F(Vaz_CDNTest, AServerThatTricklesHoldsStartUpNoLongerThanItsLimit) {
    LoopbackHttpServer http;
    const std::string bucket = "/" + options.settings.cloudAppId + options.settings.cloudBucketSuffix + "/";
    options.settings.cloudStorageHost = http.Url();
    // At 20 milliseconds a byte, half a second is over after about 25 bytes.
    options.settings.tableDownloadSeconds = 0.5f;
    // Each byte comes well within the idle time-out, the whole well after the limit.
    const auto serve = [&](const char* file, bool isSlow = false) {
        http.Serve(bucket + file,
                   {.body = *Files::Read(server / file), .pausePerByte = std::chrono::milliseconds(isSlow ? 20 : 0)});
    };

    Publish(20);
    serve(RECORD, true);
    serve(ARCHIVE);
    EXPECT_EQ(AfterRestart(), builtIn) << "with nothing cached";
    serve(RECORD);
    EXPECT_EQ(AfterRestart(), "20 20");

    Publish(21);
    serve(RECORD);
    // The record announces 21 in time but the archive does not arrive, so start-up goes on with
    // the cached 20.
    serve(ARCHIVE, true);
    EXPECT_EQ(AfterRestart(), "20 20");
    serve(RECORD, true);
    EXPECT_EQ(AfterRestart(), "20 20");
}
