/*
 * Feeds CSV text to TableCsv and checks both the values it stores and the places it reports. The
 * header decides which column fills which field, so columns may come in any order and fields may
 * be left out. After a successful Read, PlaceOf turns the address of a row, or of a single
 * setting, back into file and line; a mistake instead throws a TableError that starts with the
 * same kind of place.
 */
#include "data/tables/TableCsv.h"

#include <gmock/gmock.h>

#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"

TEST(TableCsv, ReadsQuotingCommentsAndLineEndsAndKnowsEachRowsLine) {
    TableSet set;
    TableCsv csv;
    // The text opens with a UTF-8 byte order mark, and the lone quote in the comment must not open
    // a quoted cell. Inside quotes a doubled quote means one, CRLF becomes a plain newline, and #1
    // is text. Outside quotes, backslash and n become a newline and blanks at the edges are kept.
    csv.Read(set.String,
             "\xEF\xBB\xBF# A \"comment\r\n"
             "String_En,Index,String_zh_TW\r\n"
             "\"Hi, \"\"chef\"\"\r\n#1\",1,\"\"\r\n"
             "\r\n"
             " a\\nb ,2,蛋糕",
             "Texts.csv");
    ASSERT_EQ(set.String.RowCount(), 2u);
    EXPECT_EQ(set.String.Find(1)->In(E_Language::En), "Hi, \"chef\"\n#1");
    EXPECT_EQ(set.String.Find(2)->In(E_Language::En), " a\nb ");
    EXPECT_EQ(set.String.Find(2)->In(E_Language::zh_TW), "蛋糕");
    EXPECT_EQ(set.String.Find(2)->In(E_Language{-1}), "");
    EXPECT_EQ(csv.PlaceOf(set.String.Find(1)), "Texts.csv:3");
    EXPECT_EQ(csv.PlaceOf(set.String.Find(2)), "Texts.csv:6");

    csv.Read(set.Tutorial, "Index,Type,Step,ChatPosition\n1,Burn,,0.5 -2 0", "T");
    EXPECT_EQ(set.Tutorial.Find(1)->Type, E_TutorialType::Burn);
    EXPECT_THAT(set.Tutorial.Find(1)->ChatPosition, testing::FieldsAre(0.5f, -2.f, 0.f));

    // This table has one field on each line instead of one column for each, so a place belongs to
    // the address of a field, not of a row.
    csv.Read(*set.Find("Config_Setting"), "Field,Value\nComboKeepTime,1.5\nMaxHeart,5\n", "Config.csv");
    EXPECT_EQ(set.Config_Setting.ComboKeepTime, 1.5f);
    EXPECT_EQ(csv.PlaceOf(&set.Config_Setting.MaxHeart), "Config.csv:3");
}

TEST(TableCsv, NamesThePlaceOfEveryMistake) {
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Stage", "Index,Colour", "f:1: Colour: Stage has no such field"},
        {"Stage", "Index,Index", "f:1: Index: named twice"},
        {"Stage", "Index,Theme\n1", "f:2: 1 cells"},
        {"Stage", "Index\n1\n\n1", "f:4: Index: an earlier row"},
        {"Stage", "Index\n1.5", "f:2: Index: \"1.5\" is not an integer"},
        {"Stage", "Index,EndType\n1,time", "f:2: EndType: \"time\" is none of None Time Customer"},
        {"Merge", "Index,Level\n1,128", "f:2: Level: 128 is not between"},
        {"Merge", "Index,CookingTime\n1,soon", "f:2: CookingTime:"},
        {"Shop", "Index,IsEnabled\n1,2", "f:2: IsEnabled:"},
        {"Shop", "Index,TierGroup\n1,1;2", "f:2: TierGroup:"},
        {"Tutorial", "Index,ChatPosition\n1,1 2", "f:2: ChatPosition:"},
        {"MergeRate", "Index,Level\n1,1\n1,1", "f:3: Level:"},
        {"ThemeList", "Index,Url\n1,ftp://a", "f:2: Url:"},
        {"ForbiddenWord", "Index,Text\n1,\"open\n2,b", "f:2: a quote is never closed"},
        {"ForbiddenWord", "Index,Text\n1,\"a\"b", "f:2: text follows"},
        {"ForbiddenWord", "Index,Text\n1,caf\xE9", "f:2: Text: the text is not UTF-8"},
        {"ForbiddenWord", "Index,Text\n1," + std::string(2049, 'a'), "f:2: Text: the text is longer"},
        {"Config_Setting", "MaxHeart\n5", "f:1: the header must be"},
        {"Config_Setting", "Field,Value\nMaxHeart,5\nMaxHeart,6", "f:3: MaxHeart: named twice"},
    };
    for (const auto& [table, text, message] : cases) {
        // A new set and reader for each case, so rows left by an earlier one can't add a repeated
        // key to the next.
        TableSet set;
        EXPECT_THAT([&] { TableCsv().Read(*set.Find(table), text, "f"); },
                    testing::ThrowsMessage<TableError>(testing::StartsWith(message)));
    }
}
