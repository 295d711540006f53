/*
 * The game's own CSV tables are loaded and checked here, first as they are and then with one
 * deliberate mistake at a time. Apply puts the mistake into a file's text in memory, Check reads
 * all tables and collects the findings, and ExpectFindings demands that one of them names the
 * mistake. The undamaged runs must yield no findings, which is what lets a finding in a damaged
 * run be put down to its damage. Because the tables are the real ones, editing them can call for
 * new rows or values in the lists of damages.
 */
#include "bake/check/CheckTables.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <fstream>

#include "bake/check/AssetCatalog.h"
#include "bake/check/CheckPrefabs.h"
#include "bake/check/Findings.h"
#include "bake/check/TableCheck.h"
#include "bake/tables/BakeTables.h"
#include "data/tables/Csv.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Assets.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// One wrong cell in the game's own tables, in the first row whose first cell is `row`. The column "#" takes the row
// out.
struct Damage {
    // Path below the tables folder without its extension, so a file in a subfolder is written like
    // String/Common. Left empty, it matches no file and nothing is damaged.
    std::string file;
    std::string row;
    std::string column;
    std::string value;
    // Part of the finding, where it is not simply that cell that gets the blame.
    std::string elsewhere = {};
    // Part of the finding about that cell, where a mistake may also break other rules there.
    std::string problem = {};
};

// Each entry gets a run of its own over freshly read tables, so one mistake can't hide another. An
// entry with three strings after its column and row needs the third because the blame falls
// elsewhere: ending Theme 701 on 629 leaves day 630 without a season, which is a finding about the
// calendar and not about the cell.
const Damage DAMAGES[] = {
    {"Config_Setting", "HeartChargeTime", "Value", "3600"},
    {"Config_Setting", "MaxHeart", "Value", "99"},
    {"Config_Setting", "AutoBoostSlot1", "Value", "51002"},
    {"Boost", "52003", "Price", "5011"},
    {"Theme", "201", "TermEnd", "1231"},
    {"Theme", "701", "TermEnd", "629", "Theme.csv: TermStart and TermEnd give the day 630 0 seasons"},
    {"Theme", "701", "TermEnd", "631"},
    {"Theme", "702", "MergeId", "9000 7020"},
    {"Merge", "10113", "Level", "4"},
    {"Merge", "70105", "BurnigTime", "9"},
    {"Stage", "20113", "OrderId", "7"},
    {"Stage", "20120", "StageNo", "21"},
    {"Stage", "20102", "MissionValue", "900"},
    {"Stage", "20102", "MissionType", "Like"},
    {"Stage", "20104", "MenuLevel", "7"},
    {"Stage", "20001", "FailType", "NoBurn"},
    {"StageOrder", "20110", "OrderValue1", "7"},
    {"StageOrder", "20001", "OrderType1", "Food"},
    {"Continue", "14", "ContCnt", "4"},
    {"Continue", "11", "ShopId", "5023", "ContCnt 1 repeats"},
    {"Upgrade", "20112", "CoinPrice", "1"},
    {"Upgrade", "20112", "Value1", "4"},
    {"Upgrade", "20133", "Value1", "2"},
    {"Upgrade", "20193", "Value1", "16"},
    {"TutorialCtrl", "5", "Stage", "3", "Stage 3 has two lessons that start at StartGame"},
    {"TutorialCtrl", "14", "Stage", "14", "the last lesson's stage holds another"},
    {"TutorialCtrl", "15", "Stage", "15"},
    {"TutorialCtrl", "16", "Contents", "Shop", "TutorialCtrl.csv: needs a row with Contents=DailyBonus"},
    {"Tutorial", "101", "Location", "Kitchen"},
    {"Tutorial", "102", "MergeType", "None"},
    {"Tutorial", "103", "SubTarget", "9"},
    {"Item", "44004", "Type", "Gem"},
    {"Item", "44002", "FeeType", "Free"},
    {"Package", "2011", "ItemId", "44001"},
    {"Package", "80111", "GroupId", "5022", "PackageGroupId 5022 must be an empty group"},
    {"Package", "5001", "GroupId", "201", "Type Item must be Heart or"},
    {"Package", "50023", "GroupId", "9999", "PackageGroupId 5002 must have two rows or more"},
    {"Shop", "8011", "BuyType", "Coin"},
    {"Costume", "505701", "IsDefault", "1", "Customer 505 repeats"},
    {"CondPackage", "4", "Value2", "30"},
    {"StepPackage", "103", "EndDay", "14"},
    {"DailyMission", "9", "Type", "UseBoost"},
    {"SeasonPassCtrl", "202", "Item", "46002"},
    {"SeasonPass", "20109", "StepQnt", "30", "Reward 201 needs 71 points"},
    {"Theme", "701", "TermEnd", "110", "Reward 700 needs 182 points, but its season's missions pay 85"},
    {"SeasonPass", "100", "FreeRewardType", "MergeFood", "is no Food level of a season"},
    {"SeasonPassMission", "117", "Type", "GetMoney", "gives 17 recipes for 16"},
    {"String/Common", "1100", "String_DE", "Level {1}"},
    {"String/Common", "1100", "String_th", " "},
    {"String/Common", "1101", "String_En", "Hard {0}"},
    {"String/Common", "1101", "String_Ja", "Missing"},
    {"String/Common", "1101", "Index", "1099", "assets/tables/String: needs a row with Index=1101"},
    {"Upgrade", "20110", "Name", "1100"},
    {"Item", "43001", "Icon", "Missing"},
    {"ThemeList", "1", "Icon", "Theme/Tile_201"},
};

// The rows and screens that the tables lead to, checked against the game's baked prefabs.
const Damage DAMAGES_OF_WHAT_ROWS_SHOW[] = {
    {"Theme", "702", "Index", "703", "", "has no field with a board"},
    {"Upgrade", "20122", "Value1", "9", "", "is more machines than the field has places for"},
    {"Upgrade", "20110", "Value1", "0", "", "leaves a spawner off the board"},
    {"Customer", "509", "Default", "Customer_510", "", "has no prefab Game/Customer/Customer_510"},
    {"Costume", "505701", "Prefab", "skin_09", "", "is no skin of Game/Customer/Customer_505"},
    {"CondPackage", "5", "Index", "9", "", "has no screen"},
    // A row more than a screen has cells for.
    {"Package", "3001", "GroupId", "207", "", "for 3 packageItems in UI/Main/UI_Popup_DailyBonus"},
    {"Package", "3011", "GroupId", "300", "", "for 3 packageItems in UI/Main/UI_Popup_DailyMission"},
    {"Package", "85161", "GroupId", "8514", "", "for 3 packageItems in UI/Main/UI_Popup_StepPackage"},
    {"Package", "80111", "GroupId", "8003", "", "for 3 packageItems_Ads"},
    {"Package", "2011", "GroupId", "101", "", "for 3 packageItems_Daily"},
    {"Package", "92021", "GroupId", "9201", "", "for 3 packageItems in UI/Common/UI_Popup_BuyThemePass"},
    {"Package", "91021", "GroupId", "9101", "GroupId 9101 has 3 rows, for 2 packageItems"},
    {"Costume", "507001", "Customer", "506", "", "for 3 costumeElements"},
    {"Shop", "5011", "SubCategory", "DailyReward", "has 4 rows, for 3 shopDailyBoostElements"},
    {"Merge", "10221", "Group", "1012", "", "for 5 drinkRecipeElements"},
    {"Upgrade", "70121", "Group", "7018", "Group 7018 has 6 rows, for 5 stars"},
    {"SeasonStorage", "70121", "StorageType", "Merge", "", "for 4 cells of UI/Main/UI_Popup_Inventory"},
    {"Roulette", "8", "#", "", "Roulette.csv: has 7 rows for the 8 cells of UI/Main/UI_Popup_Roulette"},
};

// Writes the wrong cell into the text and returns how a finding about that cell begins.
std::string Apply(const Damage& damage, std::string& text, const std::string& fileName) {
    // The header is the first of these rows, which is how the column's name is turned into a
    // position below.
    std::vector<CsvRow> rows = ParseCsv(text, fileName);
    // If no row has that first cell, the position equals the number of rows and `at` throws, so an
    // entry whose row has left the tables fails loudly.
    CsvRow& row = rows.at(std::ranges::find(rows, damage.row, [](auto& each) { return each.cells[0]; }) - rows.begin());
    const size_t column = std::ranges::find(rows.front().cells, damage.column) - rows.front().cells.begin();
    // The column "#" is not looked up among the cells. An unknown column name yields the position
    // after the last header, where `at` throws for a row as long as the header.
    if (damage.column != "#") row.cells.at(column) = damage.value;

    size_t start = 0;
    for (int line = 1; line < row.line; ++line) start = text.find('\n', start) + 1;
    // Each cell is quoted because its value may hold a comma. A row that is taken out is
    // overwritten and not deleted, so the rows below it keep the line numbers that findings quote.
    const std::string written =
        damage.column == "#" ? "# taken out" : fmt::format("\"{}\"", fmt::join(row.cells, "\",\""));
    // The line break itself stays. On a last line without one, find returns npos and replace stops
    // at the end of the text.
    text.replace(start, text.find('\n', start) - start, written);
    // Config_Setting has a setting on each row, so its findings name the row, such as MaxHeart,
    // and not the column Value. The space at the end keeps a column name from matching a longer
    // one that begins with it.
    return fmt::format("{}:{}: {} ", fileName, row.line, damage.file == "Config_Setting" ? damage.row : damage.column);
}

// What one run produced. `damagedCell` stays empty if no file had the damage's name, and
// ExpectFindings relies on that.
struct Outcome {
    std::vector<std::string> findings;
    std::string damagedCell;
};

// `ofPrefabs` adds the rules that join rows to the baked prefabs.
Outcome Check(const Damage& damage, bool ofPrefabs = false) {
    const fs::path folder = Folders::OfExecutable() / ASSETS_FROM_BUILD / "tables";
    Outcome outcome;
    // A new set for each run, so no damaged row carries over into the next one.
    BakedTables baked{std::make_unique<TableSet>()};
    // The walk is recursive because the texts lie in files of their own in the String folder.
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() != ".csv") continue;
        const fs::path relative = path.lexically_relative(folder);
        const std::string fileName = "assets/tables/" + relative.string();
        std::ifstream file(path);
        std::string text(std::istreambuf_iterator<char>(file), {});
        // Only the text in memory is changed, before it is parsed. The files on disk stay as they
        // are.
        if (relative == damage.file + ".csv") outcome.damagedCell = Apply(damage, text, fileName);
        // The first part of the relative path picks the table: Theme.csv goes to Theme, and
        // String/Common.csv goes to String along with the other files of that folder.
        baked.csv.Read(*baked.tables->Find(relative.begin()->stem().string()), text, fileName);
    }

    // All three lookups accept a name unless it contains "Missing", so these tests don't depend on
    // which assets exist, and a damage asks for an absent one by using that word.
    const auto exists = [](std::string_view name) { return name.find("Missing") == name.npos; };
    Findings findings;
    TableCheck check(baked, findings);
    CheckTables(check, {exists, exists, exists});
    if (ofPrefabs) {
        // The prefabs come from the baked data next to the executable, so the data must be baked
        // before these tests run. Findings about them join those of CheckTables in the same list.
        Assets::Open(Folders::OfExecutable() / "data");
        CheckPrefabsOfRows(check);
    }
    outcome.findings = findings.All();
    return outcome;
}

void ExpectFindings(std::span<const Damage> damages, bool ofPrefabs) {
    for (const Damage& damage : damages) {
        // The trace names the entry, since all entries fail on the same lines.
        SCOPED_TRACE(fmt::format("{} {}: {} = {}", damage.file, damage.row, damage.column, damage.value));
        const Outcome outcome = Check(damage, ofPrefabs);
        if (damage.elsewhere.empty()) {
            // An empty beginning would match any finding, so a wrong file name in the entry must
            // stop the test here.
            ASSERT_NE(outcome.damagedCell, "");
            // Both conditions must hold for the same finding. With an empty `problem` the second
            // one matches any text.
            EXPECT_THAT(outcome.findings, Contains(AllOf(StartsWith(outcome.damagedCell), HasSubstr(damage.problem))));
        } else {
            EXPECT_THAT(outcome.findings, Contains(HasSubstr(damage.elsewhere)));
        }
    }
}

}  // namespace

TEST(CheckTablesTest, FindsNothingInTheGamesTables) {
    EXPECT_THAT(Check({}).findings, testing::IsEmpty());
}

TEST(CheckTablesTest, NamesTheFileLineAndFieldOfEachMistake) {
    ExpectFindings(DAMAGES, false);
}

// A season may run over the new year: its pass is then paid on the days at both ends of the calendar.
TEST(CheckTablesTest, ASeasonOverTheNewYearIsPaidForEveryDayOfItsTerm) {
    // The term now starts on October 1 and ends earlier in the calendar than it starts. That
    // upsets the count of seasons per day, which has to be reported, but the pass must not be
    // reported as underpaid, as it is when the same season is cut short with a TermEnd of 110.
    const Outcome outcome = Check({"Theme", "701", "TermStart", "1001"});
    EXPECT_THAT(outcome.findings, Contains(HasSubstr("seasons")));
    EXPECT_THAT(outcome.findings, testing::Not(Contains(HasSubstr("its season's missions pay"))));
}

TEST(CheckTablesTest, FindsNothingInWhatTheGamesRowsShow) {
    EXPECT_THAT(Check({}, true).findings, testing::IsEmpty());
}

TEST(CheckTablesTest, NamesTheRowThatAScreenOrPrefabCannotShow) {
    ExpectFindings(DAMAGES_OF_WHAT_ROWS_SHOW, true);
}
