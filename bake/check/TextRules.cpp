/*
 * Checks the texts of the game: each language first, then the strings that the code and other
 * tables ask for by index. A language must fill every cell, use the same placeholders as English
 * and need only characters that the fonts have. A string that is asked for must exist and must not
 * use more arguments than it gets. A finding does not stop the check, so one run covers all
 * languages and lists.
 */
#include <set>

#include "bake/check/AssetCatalog.h"
#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"
#include "engine/core/Strings.h"

namespace {

// The strings that the code names, by the number of arguments that it passes.
const std::vector<int32_t> NAMED_BY_CODE[] = {
    {1007, 1015, 1020, 1049, 1052, 1101, 1102, 1103, 1104, 1105, 1106, 1108, 1110,  1113, 1120, 1121, 1122,
     1123, 1131, 1132, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209,  1210, 1211, 1212, 1313,
     1316, 2021, 2022, 2031, 2032, 2033, 3000, 3001, 3002, 3003, 3004, 3005, 3010,  3011, 3012, 3013, 3014,
     3024, 3201, 3202, 3203, 5004, 5027, 5202, 5203, 6003, 6004, 6006, 6007, 30000, 91000},
    {1100, 1500, 1501, 1503,  1504,  1505,  2004,  2011,  2012,  3006,  3007,
     3008, 3101, 5030, 91001, 91002, 91004, 91005, 91006, 91007, 91008, 91009},
    {1031, 5204},
    {1502, 1507},
    {1506},
};

// In the rows of `table` that meet `conditions`, each of the space-separated `fields` holds the
// index of a string that is formatted with `arguments` values. Empty conditions take every row.
struct StringField {
    const char* table;
    const char* conditions;
    const char* fields;
    int arguments;
};

constexpr StringField NAMED_BY_ROWS[] = {
    {"AdReward", "", "Name", 0},
    {"Boost", "", "Name Des", 0},
    {"Boost", "Type=Manual", "GameDes", 0},
    {"Boutique", "SubCategory=BoutiquePackage", "ShopId", 0},
    {"CostumeBuff", "", "Name", 1},
    {"LocalNotification", "", "Title Content", 0},
    {"SeasonPassMission", "", "Name", 1},
    {"Shop", "Category=Package", "Index", 0},
    {"StepPackage", "", "Name", 0},
    {"Theme", "Type=Main|Season", "Index", 0},
    {"ThemeList", "", "Name", 0},
    {"Tutorial", "Type=Chat", "Description", 0},
    {"Upgrade", "", "Name", 0},
};

// The argument numbers that a pattern uses.
std::set<int32_t> Placeholders(std::string_view pattern) {
    std::set<int32_t> numbers;
    for (size_t at = pattern.find('{'); at != pattern.npos; at = pattern.find('{', at + 1)) {
        // An escaped brace is stepped over as a pair, so {{0}} uses no argument. {0:N0} and {0}
        // both give 0, because the number ends at a colon or a brace.
        if (pattern.substr(at).starts_with("{{")) {
            ++at;
        } else if (const auto number = ParseInt(pattern.substr(at + 1, pattern.find_first_of(":}", at) - at - 1))) {
            numbers.insert(*number);
        }
    }
    return numbers;
}

// The highest number decides, as numbering starts at 0: a text with {0} and {2} needs three
// arguments and fails for two. Looking at English is enough, since CheckLanguage holds the other
// languages to the same set. A missing row fails.
bool Takes(const Table_String_Data* row, int arguments) {
    if (!row) return false;
    const std::set<int32_t> used = Placeholders(row->String_En);
    return used.empty() || *used.rbegin() < arguments;
}

// No language falls back on another, so every cell must stand on its own.
void CheckLanguage(TableCheck& check, E_Language language, const AssetCatalog& assets) {
    const auto& rows = check.Tables().String.Rows();
    std::string everything;
    for (const Table_String_Data& row : rows) {
        const std::string& text = row.In(language);
        everything += text + '\n';
        if (!check.Expect(!Trim(text).empty(), text, "must not be empty")) continue;
        check.Expect(Placeholders(text) == Placeholders(row.String_En), text, "has other placeholders than String_En");
    }
    // Shaping a language at once is much faster than row by row.
    if (assets.hasGlyphs(everything)) return;
    // Some character has no glyph, so the slow way now finds the rows to report.
    for (const Table_String_Data& row : rows) {
        check.Expect(assets.hasGlyphs(row.In(language)), row.In(language), "has a character that no font draws");
    }
}

}  // namespace

void CheckTexts(TableCheck& check, const AssetCatalog& assets) {
    const Table_String& strings = check.Tables().String;
    for (const E_Language language : EnumValues<E_Language>()) CheckLanguage(check, language, assets);

    // The place of a list is the number of its arguments: 1100 stands in the second list, so it
    // may use {0} but not {1}.
    for (int arguments = 0; arguments < std::ssize(NAMED_BY_CODE); ++arguments) {
        for (const int32_t id : NAMED_BY_CODE[arguments]) {
            if (const Table_String_Data* row = strings.Find(id)) {
                check.Expect(Takes(row, arguments), row->String_En, fmt::format("gets only {} arguments", arguments));
            } else {
                check.FailTable(strings, fmt::format("needs a row with Index={}", id));
            }
        }
    }
    for (const StringField& named : NAMED_BY_ROWS) {
        const auto isUsable = [&](auto& id) { return Takes(strings.Find(ParseInt(id).value_or(0)), named.arguments); };
        check.Rows(named.table, named.conditions)
            .Satisfy(named.fields, isUsable, fmt::format("is no string that takes {} arguments", named.arguments));
    }
}
