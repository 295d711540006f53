/*
 * Checks the themes and what hangs on them: their rows and lobby tiles, the calendar of the
 * seasons, the units they merge and the upgrades they sell. Simple rules select rows by a
 * condition string and chain demands on them, while rules that join tables walk the records
 * themselves. The four parts pass nothing to each other, but the upgrade check climbs the unit
 * levels one by one and leaves it to CheckUnits to report a gap.
 */
#include <algorithm>
#include <set>

#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"
#include "engine/core/Strings.h"

namespace {

void CheckThemeRows(TableCheck& check) {
    const RowSet mains = check.Rows("Theme", "Type=Main");
    const RowSet seasons = check.Rows("Theme", "Type=Season");

    // Callers mix Theme and Index, and the passes look up themes and months in one column.
    check.Rows("Theme").Must("Theme=Index Index>12 Type!=None");
    check.Rows("Theme", "Index=200").Exist().Must("Type=Tutorial");
    mains.Rise("Index").First().Exist().Must("Index=201");
    check.Rows("Theme", "Type!=Season").Must("TermStart=0 TermEnd=0");
    // The lobby opens no term that runs over New Year, and 29 February is not a day of every year.
    seasons.Must("TermStart<=TermEnd TermEnd!=228|229");

    const RowSet tiles = check.Rows("ThemeList", "Type=Theme");
    // The two Refer calls run in opposite directions. With Unique they pair each main theme with
    // exactly one tile.
    tiles.Refer("Value", mains).Unique("Value");
    mains.Refer("Index", tiles, "Value");
    check.Rows("ThemeList", "Type!=Theme").Must("Type=Inhouse Value=0");

    check.Rows("SeasonStorage")
        .Refer("SeasonIndex", seasons)
        .Must("StorageType=Merge|Cook BuyType=Gem|Coin BuyValue>0");
    // Two calls, because a season needs both kinds of storage; one call over both types would
    // accept a season with either.
    seasons.Refer("Index", check.Rows("SeasonStorage", "StorageType=Merge"), "SeasonIndex");
    seasons.Refer("Index", check.Rows("SeasonStorage", "StorageType=Cook"), "SeasonIndex");
}

// A day is month * 100 + day, so 1 March is 301 and plain comparison follows the calendar.
// TermStart and TermEnd both belong to the term. Each day, 29 February included, must lie in
// exactly one season: after a term that ends on 331, the next has to start on 401.
void CheckCalendar(TableCheck& check) {
    constexpr int DAYS_IN_MONTH[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::set<int> dates;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DAYS_IN_MONTH[month - 1]; ++day) dates.insert(month * 100 + day);
    }
    const RowSet seasons = check.Rows("Theme", "Type=Season");
    seasons.Satisfy(
        "TermStart TermEnd", [&](auto& date) { return dates.contains(ParseInt(date).value_or(0)); }, "is no date");
    for (const int date : dates) {
        const size_t open = seasons.Where(fmt::format("TermStart<={0} TermEnd>={0}", date)).Size();
        if (open == 1) continue;
        // The first wrong day ends the check, because one wrong term can spoil a whole run of
        // days.
        return check.FailTable(check.Tables().Theme,
                               fmt::format("TermStart and TermEnd give the day {} {} seasons, not one", date, open));
    }
}

void CheckUnits(TableCheck& check) {
    check.Rows("Merge", "Index=10111").Exist();
    check.Rows("Merge")
        .Must("Icon=Index Type=Food|Drink|Coin RewardId=None|Heart|Energy|Coin|Gem")
        .Agree("Type", "Group");
    // Food and drink count from level 0, coins from level 1. A unit of level 0 needs neither a
    // cooking time nor a price.
    check.Rows("Merge", "Type=Food|Drink").CountUp("Level", 0, "Group").Where("Level>0").Must("CookingTime>0");
    check.Rows("Merge", "Type=Coin").CountUp("Level", 1, "Group");
    check.Rows("Merge", "Level>0").Must("Price>0").Rise("Price", "Group");
    check.Rows("Merge", "RewardId!=None").Must("RewardValue>0");
    check.Rows("MergeRate").Must("Ratio>=0").Refer("Index", check.Rows("MergeRate", "Level=1 Ratio>0"));

    for (const Table_Theme_Data& theme : check.Tables().Theme.Rows()) {
        std::vector<std::string> types;
        for (const int32_t group : theme.MergeId) {
            const RowSet units = check.Rows("Merge", fmt::format("Group={}", group));
            if (check.Expect(units.Size() > 0, theme.MergeId, fmt::format("names {}, a group without units", group))) {
                // Agree above holds a group to a single type, so its first unit speaks for all. A
                // group without units adds no type, and the comparison below then fails too.
                types.push_back(units.Values("Type").front());
            }
        }
        if (theme.Type != E_GameType::Season) {
            // Sorting makes the order of the two groups free here. For a season the order matters,
            // since front() below must be the Food group.
            std::ranges::sort(types);
            check.Expect(types == std::vector<std::string>{"Drink", "Food"}, theme.MergeId,
                         "must be one Food and one Drink group");
        } else if (check.Expect(types == std::vector<std::string>{"Food", "Coin"}, theme.MergeId,
                                "must be a Food group and then a Coin group")) {
            // Nothing clears a burnt dish from a season's oven, and a recipe without a reward keeps its badge.
            const RowSet dishes = check.Rows("Merge", fmt::format("Group={} Level>0", theme.MergeId.front()));
            dishes.Must("BurnigTime=0 RewardId!=None");
            // All seasons share the recipe missions, so they also share the top level.
            const size_t missions = check.Rows("SeasonPassMission", "Type=CompleteBread").Size();
            check.Expect(dishes.Size() == missions, theme.MergeId,
                         fmt::format("gives {} recipes for {} CompleteBread missions", dishes.Size(), missions));
        }
    }
}

// What Value1 means depends on the type: for a rate it is the index of a MergeRate step, for a
// decrease the time taken off each dish. Other types have no rule here.
void CheckUpgradeValue(TableCheck& check, const Table_Upgrade_Data& upgrade) {
    using enum E_BuffType;
    const TableSet& tables = check.Tables();
    const bool isFood = upgrade.Type == RateFoodUnit || upgrade.Type == DecreaseFoodTime;
    const E_MergeType type = isFood ? E_MergeType::Food : E_MergeType::Drink;

    if (upgrade.Type == RateFoodUnit || upgrade.Type == RateDrinkUnit) {
        const auto* levels = tables.MergeRate.Find(ParseInt(upgrade.Value1).value_or(0));
        if (!check.Expect(levels, upgrade.Value1, "is no MergeRate step")) return;
        for (const auto& [level, rate] : *levels) {
            check.Expect(level > 0 && FindUnit(tables, upgrade.Theme, type, level), upgrade.Value1,
                         fmt::format("spawns level {}, which the theme lacks", level));
        }
    } else if (upgrade.Type == DecreaseFoodTime || upgrade.Type == DecreaseDrinkTime) {
        // A dish that takes no time never burns either.
        for (int level = 1; const auto* dish = FindUnit(tables, upgrade.Theme, type, level); ++level) {
            // A cut of 3 on a cooking time of 3 fails, as nothing would be left. The loop ends at
            // the first level without a unit, so dishes above a gap are not reached.
            check.Expect(ParseFloat(upgrade.Value1) < dish->CookingTime, upgrade.Value1,
                         fmt::format("leaves {} no cooking time", dish->Index));
        }
    }
}

void CheckUpgrades(TableCheck& check) {
    const RowSet upgrades = check.Rows("Upgrade");
    upgrades.Refer("Theme", check.Rows("Theme")).Must("Type!=None Value1>=0 isEnabled=1");
    // Agree works in both directions here: within a theme, a type has one group and a group has
    // one type.
    upgrades.Agree("Group", "Theme Type").Agree("Type", "Theme Group").CountUp("Sort", 0, "Theme Group");
    // The popup takes a line's levels in the order of their coin prices.
    upgrades.Rise("Value1", "Theme Group").NeverFall("CoinPrice", "Theme Group");
    upgrades.Where("Sort=0").Must("CoinPrice=0 GemPrice=0");
    // An empty result of ParseInt is not above 0 either, so text without a number fails with the
    // same message.
    upgrades.Where("Type=AddMergeLine|AddFoodTool|AddDrinkTool")
        .Satisfy("Value1", [](auto& value) { return ParseInt(value) > 0; }, "must be a whole number above 0");
    // A season's stage number never moves.
    upgrades.In("Theme", check.Rows("Theme", "Type=Season")).Must("ConStage=0");
    check.Rows("Theme").Refer("Index", upgrades.Where("Type=AddMergeLine"), "Theme");
    // A sixth row would run into the machines and the buttons.
    upgrades.Where("Type=AddMergeLine").Must("Value1<=5");

    for (const Table_Upgrade_Data& upgrade : check.Tables().Upgrade.Rows()) CheckUpgradeValue(check, upgrade);
    for (const Table_Theme_Data& theme : check.Tables().Theme.Rows()) {
        // Sort counts up from 0, so each line that can be raised has one row with Sort=1, and
        // counting these rows counts the lines. A line with nothing but its free row, Sort=0, is
        // left out.
        const size_t lines = upgrades.Where(fmt::format("Theme={} Sort=1", theme.Index)).Size();
        check.Expect(theme.Type == E_GameType::Tutorial || lines >= 3, theme.Index,
                     "needs three upgrade lines, since the popup addresses its first three rows");
    }
}

}  // namespace

void CheckThemes(TableCheck& check) {
    CheckThemeRows(check);
    CheckCalendar(check);
    CheckUnits(check);
    CheckUpgrades(check);
}
