/*
 * Builds table files byte by byte, loads them through TableBinary and compares the resulting rows,
 * errors and warnings with what the bytes say. A file is a header of three 32-bit values, with the
 * row count second, followed by rows whose fields lie end to end without padding. The small
 * helpers below produce those pieces, so a test can cut, repeat or oversize one part and leave the
 * rest valid. Damage to the structure is expected as a TableError, while doubtful content is
 * dropped or replaced and the load goes on or ends early.
 */
#include "data/tables/TableBinary.h"

#include <gmock/gmock.h>

#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"
#include "tests/engine/support/LogCapture.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// Lowest byte first, whatever the machine: 258 is 0x0102 and gives 02 01 00 00.
std::string Int(int32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// Keeps the two low bytes of the 32-bit form. That is the width of a length prefix and also of one
// UTF-16 unit, which is why Text uses it for both. Anything above 65535 would wrap silently.
std::string Count(size_t count) {
    return Int(static_cast<int32_t>(count)).substr(0, 2);
}

// The prefix counts UTF-16 units, not bytes or characters: "word" gets the count 4 followed by 8
// bytes, and a character outside the basic plane counts as two.
std::string Text(std::u16string_view text) {
    std::string bytes = Count(text.size());
    for (char16_t unit : text) bytes += Count(unit);
    return bytes;
}

std::string Header(int32_t rows) {
    return Int(1) + Int(rows) + Int(0);
}

// Takes a member pointer and loads into a new set, so rows from one call can't count as repeated
// keys in the next. The set is gone on return, so a test that looks at the rows has to keep a
// TableSet of its own.
bool Load(auto TableSet::* table, std::string_view bytes) {
    TableSet set;
    return TableBinary::LoadFromStream(set.*table, bytes);
}

// clang-format off
const std::string TUTORIAL_FILE =
    "\x07\0\0\0" "\x01\0\0\0" "\0\0\0\0"                // Version 7, one row.
    "\x02\x01\0\0" "\xFE\xFF\xFF\xFF" "\x05\0\0\0"      // Index, Group, Type
    "\x03\0\0\0" "\x04\0\0\0"                           // Step, Description
    "\0\0\xC0\x3F" "\0\0\0\xC0" "\0\0\x80\x3E"          // ChatPosition
    "\x03\0" "\xE9\0" "\x3C\xD8" "\x70\xDF" "\0\0"      // Location, Target
    "\x06\0\0\0" "\x07\0\0\0" "\x01" "\xFF" "\x7F"s;    // SubTarget, MergeType, IsArrow, IsSave, SkipChk

// The s suffix at the end is essential: these bytes contain zeros, and a string built from a plain
// literal would stop at the first one.
const std::string THEME_FILE =
    "\x07\0\0\0" "\x01\0\0\0" "\0\0\0\0"                // Version 7, one row.
    "\xC9\0\0\0" "\xCA\0\0\0" "\x02\0\0\0"              // Index, Theme, Type
    "\x65\0\0\0" "\x76\x02\0\0" "\0\0"                  // TermStart, TermEnd, IngameBG
    "\x02\0" "\x0A\0\0\0" "\xFF\xFF\xFF\xFF"s;          // MergeId
// clang-format on

}  // namespace

TEST(TableBinary, ReadsAndWritesTheExactBytes) {
    TableSet set;
    // Bytes after the last announced row are ignored. Write leaves them out again, which is why
    // the result below equals the file without them.
    ASSERT_TRUE(TableBinary::LoadFromStream(set.Tutorial, TUTORIAL_FILE + "trailing bytes"));
    const Table_Tutorial_Data* step = set.Tutorial.Find(258);
    ASSERT_TRUE(step);
    // Floats are stored as their IEEE bits, so 00 00 C0 3F is 0x3FC00000, or 1.5. The location has
    // three units for two visible characters, because the cake is the pair D83C DF70. FF in a
    // one-byte field reads as -1, so those fields are signed.
    EXPECT_THAT(*step,
                testing::FieldsAre(258, -2, E_TutorialType::DragMerge, 3, 4, testing::FieldsAre(1.5f, -2.f, 0.25f),
                                   "é🍰", "", 6, E_MergeType{7}, 1, -1, 127));
    EXPECT_EQ(TableBinary::Write(set.Tutorial, 7), TUTORIAL_FILE);

    ASSERT_TRUE(TableBinary::LoadFromStream(set.Theme, THEME_FILE));
    EXPECT_THAT(set.Theme.Rows(),
                ElementsAre(testing::FieldsAre(201, 202, E_GameType::Season, 101, 630, "", ElementsAre(10, -1))));
    EXPECT_EQ(TableBinary::Write(set.Theme, 7), THEME_FILE);
}

// Published files outlive the code: a field that moves or changes its type would misread them all.
TEST(TableBinary, KeepsTheLayoutOfEveryTable) {
    const std::map<std::string_view, std::string> expected = {
        {"AdBank", "iei"},
        {"AdReward", "ieiii"},
        {"Boost", "ieefiiii"},
        {"Boutique", "ieeiieib"},
        {"CondPackage", "ieiiii"},
        {"Config_Setting", "fffiiiiisiifiifiiffffffiiiifiiiiiiiiiiiiiiiiiiiiiiiiifiiiii"},
        {"Continue", "ieeieii"},
        {"Costume", "iiissib"},
        {"CostumeBuff", "iiief"},
        {"Customer", "iesffi"},
        {"DailyBonus", "ici"},
        {"DailyMission", "ieiii"},
        {"DeviceLanguage", "iii"},
        {"ForbiddenWord", "is"},
        {"Item", "ieeeisie"},
        {"LocalNotification", "iii"},
        {"Merge", "iieciffiei"},
        {"MergeRate", "ieii"},
        {"Package", "iieiiisi"},
        {"Roulette", "iiiif"},
        {"SeasonPass", "iaicesiiesii"},
        {"SeasonPassCtrl", "iiiesi"},
        {"SeasonPassMission", "ieiseiii"},
        {"SeasonStorage", "iieei"},
        {"Shop", "ieeibisseisaieiib"},
        {"Stage", "iiiieieeieiiii"},
        {"StageOrder", "ieeieiei"},
        {"StepPackage", "iiiiiii"},
        {"String", "isssssssssssss"},
        {"Theme", "iieiisa"},
        {"ThemeList", "ieiiss"},
        {"Tutorial", "iieiivssieccc"},
        {"TutorialCtrl", "ieeii"},
        {"Upgrade", "iiiiisessiiii"},
    };
    TableSet set;
    std::map<std::string_view, std::string> layouts;
    for (const Table* table : set.All()) {
        // The number behind the field type picks the letter, so the order of "iefcbsav" has to
        // follow the order of the type's enumerators. Costume gives "iiissib": three 32-bit
        // values, two texts, another 32-bit value and a single byte, just as the costume rows in
        // the next test are built.
        for (const TableField& field : table->Fields())
            layouts[table->Name()] += "iefcbsav"[static_cast<int>(field.type)];
    }
    EXPECT_EQ(layouts, expected);
}

TEST(TableBinary, OnlyOneIsTrueAndALoneSurrogateIsReplaced) {
    TableSet set;
    // Follows the Costume layout, with the flag as the last byte. 0xD800 is the first half of a
    // surrogate pair without its second half, so it has no UTF-8 form and must come out as U+FFFD.
    const auto costume = [](int index, char isDefault) {
        return Int(index) + Int(0) + Int(0) + Text(u"\xD800") + Text(u"") + Int(0) + isDefault;
    };
    TableBinary::LoadFromStream(set.Costume, Header(2) + costume(1, 1) + costume(2, 2));
    EXPECT_TRUE(set.Costume.Find(1)->IsDefault);
    EXPECT_FALSE(set.Costume.Find(2)->IsDefault);
    EXPECT_EQ(set.Costume.Find(1)->DisplayIcon, "\uFFFD");
}

TEST(TableBinary, RefusesAFileCutAnywhere) {
    // Covers each proper prefix, from the empty file to one that lacks a single byte, so cuts fall
    // in the header, inside numbers, in the text length and inside the array.
    for (size_t size = 0; size < THEME_FILE.size(); ++size) {
        EXPECT_THROW(Load(&TableSet::Theme, THEME_FILE.substr(0, size)), TableError) << size;
    }
    // Here the cut falls inside a text: the prefix promises four units, or 8 bytes, and 7 are
    // left.
    const std::string words = Header(1) + Int(1) + Text(u"word");
    EXPECT_THROW(Load(&TableSet::ForbiddenWord, words.substr(0, words.size() - 1)), TableError);
}

TEST(TableBinary, HoldsCountsToTheirLimits) {
    const auto word = [](size_t length) { return Header(1) + Int(1) + Text(std::u16string(length, 'a')); };
    // The 22 zero bytes are the five 32-bit fields before IngameBG plus the two-byte length of its
    // empty text. After them come the array's count and four bytes for each element.
    const auto theme = [](size_t groups) {
        return Header(1) + std::string(22, 0) + Count(groups) + std::string(groups * 4, 0);
    };
    // Both limits are inclusive: 2048 units of text and 1024 array elements load, and one more of
    // either throws. The data really is there in each case, so the refusal comes from the limit
    // and not from a file that ends too soon.
    EXPECT_TRUE(Load(&TableSet::ForbiddenWord, word(2048)));
    EXPECT_THROW(Load(&TableSet::ForbiddenWord, word(2049)), TableError);
    EXPECT_TRUE(Load(&TableSet::Theme, theme(1024)));
    EXPECT_THROW(Load(&TableSet::Theme, theme(1025)), TableError);
    // The header promises 2147483647 rows and nothing follows, so this must end in a TableError
    // and not in an attempt to make room for them all.
    EXPECT_THROW(Load(&TableSet::Stage, Header(INT32_MAX)), TableError);

    TableSet set;
    // A negative row count means no rows. The load still succeeds, and the 100 bytes behind the
    // header are left alone.
    EXPECT_TRUE(TableBinary::LoadFromStream(set.Stage, Header(-5) + std::string(100, 1)));
    EXPECT_TRUE(set.Stage.Rows().empty());
    // Config_Setting is one record and is read even though the header says zero rows. Its layout
    // starts with fffiiii, seven four-byte fields, so 28 zero bytes lead up to MaxHeart; the zeros
    // after it fill the remaining fields.
    TableBinary::LoadFromStream(*set.Find("Config_Setting"),
                                Header(0) + std::string(28, 0) + Int(5) + std::string(202, 0));
    EXPECT_EQ(set.Config_Setting.MaxHeart, 5);
}

TEST(TableBinary, TreatsARepeatedKeyByTheShapeOfTheTable) {
    const std::string reminder = Int(1) + Int(0) + Int(0);
    // In a table with one row for each key, a second row with the same key can't be stored, so the
    // whole load fails.
    EXPECT_THROW(Load(&TableSet::LocalNotification, Header(2) + reminder + reminder), TableError);

    TableSet set;
    const auto order = [](int list, int level) {
        return Int(list) + Int(1) + Int(1) + Int(level) + std::string(16, 0);
    };
    // StageOrder gathers rows under a shared key. Lists come in the order of first appearance, so
    // 9 stays ahead of 2, and list 9 holds the first and third rows in file order.
    TableBinary::LoadFromStream(set.StageOrder, Header(3) + order(9, 1) + order(2, 2) + order(9, 3));
    EXPECT_EQ(set.StageOrder.mapTable.front().first, 9);
    EXPECT_THAT(*set.StageOrder.Find(9), ElementsAre(&set.StageOrder.Rows()[0], &set.StageOrder.Rows()[2]));

    LogCapture log;
    const auto rate = [](int level, int ratio) { return Int(1) + Int(0) + Int(level) + Int(ratio); };
    // MergeRate is keyed by index and then by level. The second row for level 2 ends the load with
    // false and one warning: the first ratio, 30, stays instead of 99, and level 3, which comes
    // after the repeat, is never added.
    EXPECT_FALSE(
        TableBinary::LoadFromStream(set.MergeRate, Header(4) + rate(2, 30) + rate(1, 70) + rate(2, 99) + rate(3, 5)));
    EXPECT_THAT(*set.MergeRate.Find(1), ElementsAre(testing::Key(2), testing::Key(1)));
    EXPECT_EQ(set.MergeRate.Find(1, 2)->Ratio, 30);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(TableBinary, DropsLinksAndKeysThatAreUnsafeToFollow) {
    LogCapture log;
    // Puts the same key into an asset field of two different tables and the link into Url, then
    // returns the three loaded values together. The zero bytes are the fields around the texts: 16
    // before the icon, and 8 before and 12 after the customer's key.
    const auto load = [](std::u16string_view key, std::u16string_view link) {
        TableSet set;
        TableBinary::LoadFromStream(set.ThemeList, Header(1) + std::string(16, 0) + Text(key) + Text(link));
        TableBinary::LoadFromStream(set.Customer, Header(1) + std::string(8, 0) + Text(key) + std::string(12, 0));
        return std::vector{set.ThemeList.Find(0)->Icon, set.Customer.Find(0)->Default, set.ThemeList.Find(0)->Url};
    };
    EXPECT_THAT(load(u"Theme/Tile", u"https://a.example/b"),
                ElementsAre("Theme/Tile", "Theme/Tile", "https://a.example/b"));
    // Has to be checked before the refused values are loaded, since the log keeps collecting for
    // the whole test.
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_THAT(load(u"Theme/../../x", u"file:///etc/passwd"), testing::Each(""));
    EXPECT_THAT(load(u"/etc/passwd", u"--help"), testing::Each(""));
    EXPECT_THAT(load(u"..\\x", u"http://a\nb"), testing::Each(""));
}

TEST(TableBinary, ForbiddenWordsMatchWholeAndExactly) {
    TableSet set;
    // The second word is empty on purpose: even with it in the table, an empty name must not count
    // as forbidden.
    TableBinary::LoadFromStream(set.ForbiddenWord, Header(2) + Int(1) + Text(u"admin") + Int(2) + Text(u""));
    EXPECT_TRUE(set.ForbiddenWord.Contains("admin"));
    for (const char* name : {"Admin", "admins", ""}) EXPECT_FALSE(set.ForbiddenWord.Contains(name)) << name;
}
