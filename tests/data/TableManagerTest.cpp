/*
 * Two complete sets of tables are baked to disk, one as the built-in data and one as a download,
 * and the tests watch which of them gets loaded. The price of one dish tells the sets apart.
 * Damaged, missing and partly replaced files then show how loading falls back, fails or reports
 * versions. The loaded tables are static, so the fixture clears them when it ends, and tests that
 * expect no tables depend on that.
 */
#include "data/TableManager.h"

#include <gtest/gtest.h>

#include "bake/Baker.h"
#include "bake/tables/BakeTables.h"
#include "data/DefineUtil.h"
#include "data/TableFiles.h"
#include "data/tables/TableField.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TestPlatform.h"
#include "tests/support/TestTables.h"

namespace fs = std::filesystem;

namespace {

// A built-in set in which a dish costs 10, and a downloaded one in which it costs 20.
class TableManagerTest : public testing::Test {
protected:
    TableManagerTest() {
        Bake(builtIn.Path(), 10);
        Download();
    }
    // Without this the tables of one test would still be visible in the next, and a load that
    // publishes nothing could not be told from one that does.
    ~TableManagerTest() override { TableManager::RestoreStaticModule(nullptr); }

    static void Bake(const fs::path& out, int price) {
        TemporaryFolder assets;
        // Each table gets an empty file first, so the bake finds all of them. Merge is then
        // overwritten with the one row that matters.
        for (TableSet set; const Table* table : set.All())
            assets.Write(fmt::format("tables/{}.csv", table->Name()), "");
        assets.Write("tables/Merge.csv", fmt::format("Index,Price\n1,{}", price));
        // A holds index 2 and B index 1, so the order of the joined rows shows whether it follows
        // the files or the indices.
        assets.Write("tables/String/A.csv", "Index,String_En\n2,two");
        assets.Write("tables/String/B.csv", "Index,String_En\n1,one");
        Baker baker(assets.Path(), out);
        BakeTables(baker);
    }

    void Download() {
        Bake(cache, 20);
        // The record marks the cache as a finished download. A failed load removes it, which is
        // why tests call Download again before another try.
        Files::Replace(versionRecord, "{}");
    }

    static int LoadedPrice(bool forceResources) {
        TableManager::LoadAll(forceResources);
        return TableManager::Merge->Find(1)->Price;
    }

    static PlatformOptions Options(const fs::path& home, const fs::path& assets) {
        PlatformOptions options = TestPlatformOptions(home);
        options.assets = assets;
        return options;
    }

    // The order of the members matters: the platform is built from the paths of both folders, and
    // the cache path is taken from the platform. The folders are still empty at that point, and
    // the constructor's body fills them.
    TemporaryFolder home;
    TemporaryFolder builtIn;
    Platform platform{Options(home.Path(), builtIn.Path())};
    const fs::path cache = platform.GetFolders().cache;
    const fs::path versionRecord = cache / "Table_Info/table_info.json";
    LogCapture log;
};

}  // namespace

TEST_F(TableManagerTest, LoadsTheChosenSet) {
    EXPECT_EQ(LoadedPrice(true), 10);
    EXPECT_EQ(LoadedPrice(false), 20);
    EXPECT_EQ(TableManager::String->RowCount(), 2u);
    // Row 2 from file A stays in front of row 1 from file B, so rows are not sorted by index.
    EXPECT_EQ(TableManager::String->Rows().front().String_En, "two");
    EXPECT_TRUE(Files::Exists(versionRecord));
    EXPECT_TRUE(log.warnings.empty());

    EXPECT_EQ(TableManager::Merge->Require(2), nullptr);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Table Merge has no row 2"});
}

TEST_F(TableManagerTest, OneBadDownloadedFileBringsBackTheWholeBuiltInSetAndANewDownload) {
    const fs::path lastTable = cache / "Table/Upgrade.txt";
    for (bool missing : {true, false}) {
        Download();
        // The downloaded Merge table stays intact in both rounds, so a price of 10 proves that the
        // whole set was replaced and not just the bad file.
        ASSERT_TRUE(missing ? Files::Delete(lastTable) : Files::Replace(lastTable, "short"));
        EXPECT_EQ(LoadedPrice(false), 10);
        EXPECT_FALSE(Files::Exists(versionRecord));
    }
    // One warning for each of the two rounds.
    EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(TableManagerTest, AMissingBuiltInTableIsAnErrorAndPublishesNothing) {
    Files::Delete(builtIn / "Table/Upgrade.txt");
    EXPECT_THROW(TableManager::LoadAll(true), TableError);
    // Merge's own file was fine, yet it is not published either: a load takes effect as a whole or
    // not at all.
    EXPECT_EQ(TableManager::Merge, nullptr);
}

TEST_F(TableManagerTest, TellsWhichFileIsNewer) {
    using enum TableFiles::Storage;
    TableManager::LoadAll(true);
    EXPECT_EQ(TableFiles::GetLastVersion("Stage"), (TableFiles::LastVersion{1, BuiltIn}));
    // The version is the first four bytes of the file, lowest byte first. The length is passed
    // because the literal would otherwise end at its first zero byte.
    Files::Replace(cache / "Table/Stage.txt", std::string("\7\0\0\0", 4));
    EXPECT_EQ(TableFiles::GetLastVersion("Stage"), (TableFiles::LastVersion{7, Cache}));
    EXPECT_EQ(TableManager::GetLastVersion("Stage"), 7);
    // The path would lead back to the same file, but it is not a table's name and gives 0.
    EXPECT_EQ(TableManager::GetLastVersion("../Table/Stage"), 0);
    // One byte is too short to hold a version, which is an error and not version 0.
    Files::Replace(cache / "Table/Stage.txt", "\7");
    EXPECT_THROW(TableManager::GetLastVersion("Stage"), TableError);
}

TEST(BakedTables, LoadAndCanBeReplacedInPart) {
    const auto tables = TestTables::Baked({{"Config_Setting", "Field,Value \n MaxHeart,77"}, {"Shop", "Index \n 1"}});
    EXPECT_TRUE(TableManager::Stage->Find(DefineUtil::DEFAULT_STAGE));
    // The replacement text sets MaxHeart alone, yet HeartChargeTime still has a usable value.
    EXPECT_GT(TableManager::Config_Setting->HeartChargeTime, 0);
    EXPECT_EQ(TableManager::Config_Setting->MaxHeart, 77);
    EXPECT_EQ(TableManager::Shop->RowCount(), 1u);
}
