/*
 * Checks that rewards can be handed out and that the tracks of the passes can be finished.
 * CheckGrants follows each source of a reward to its package rows and limits their kinds to what
 * that way of granting handles. CheckDailies, CheckPasses and CheckTracks test the tables
 * themselves, and CheckTrackOfPass then joins them: for each pass it adds up the points of its
 * track and compares them with what the theme's stages or the season's missions pay.
 */
#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"
#include "engine/core/Strings.h"
#include "userdata/MissionRules.h"

namespace {

// Each way of granting a package group handles some kinds of goods and silently drops the others.
constexpr std::string_view SHOP_GRANTS = "Type=Heart|Energy|Coin|Gem|Boost|Costume";
// Unlike the shop's kinds, these have no Costume, so a costume among the daily rewards is a
// finding.
constexpr std::string_view DAILY_GRANTS = "Type=Heart|Energy|Coin|Gem|Boost";
constexpr std::string_view ITEM_GRANTS = "Type!=Costume";

void CheckGrants(TableCheck& check) {
    const RowSet packages = check.Rows("Package");
    const RowSet config = check.Rows("Config_Setting");
    // This helper also reports a field that names no package group. productsOf below only follows
    // the references, so one that leads nowhere yields no rows and no finding there.
    const auto groupsOf = [&](const RowSet& rows, std::string_view field) {
        rows.Refer(field, packages, "GroupId");
        return packages.In("GroupId", rows, field);
    };
    const auto productsOf = [&](const RowSet& rows, std::string_view field) {
        return packages.In("GroupId", check.Rows("Shop").In("Index", rows, field), "PackageGroupId");
    };

    // The two markers of advertisement removal work by having been bought, without being granted.
    productsOf(check.Rows("Shop", "Category!=None"), "Index").Where("ItemId!=46007|46008").Must(SHOP_GRANTS);
    productsOf(check.Rows("StepPackage"), "ShopId").Must(SHOP_GRANTS);
    productsOf(check.Rows("SeasonPassCtrl", "Condition=Theme"), "ShopIndex").Must(SHOP_GRANTS);
    groupsOf(config, "VipDailyReward").Must(SHOP_GRANTS);

    groupsOf(check.Rows("DailyBonus"), "RewardId").Must(DAILY_GRANTS).Unique("GroupId ItemId");
    groupsOf(check.Rows("DailyMission"), "RewardId").Must(DAILY_GRANTS);
    // The roulette names its items directly, without a package, so the same condition is put to
    // the Item table.
    check.Rows("Roulette").Refer("ItemId", check.Rows("Item", DAILY_GRANTS));

    productsOf(check.Rows("Boost"), "Price").Must(ITEM_GRANTS);
    productsOf(check.Rows("CondPackage"), "ShopId").Must(ITEM_GRANTS);
    productsOf(config, "PiggyBankShopId").Must(ITEM_GRANTS);
    groupsOf(config, "PlayRewardEnergy").Must(ITEM_GRANTS);
    // The reward's id is a package group only for this type. For others the same field holds an
    // item or a unit's level, hence the filter.
    groupsOf(check.Rows("SeasonPass", "FreeRewardType=Package"), "FreeRewardId").Must(ITEM_GRANTS);
    groupsOf(check.Rows("SeasonPass", "PaidRewardType=Package"), "PaidRewardId").Must(ITEM_GRANTS);

    // A daily season mission's cell always shows one point.
    groupsOf(check.Rows("SeasonPassMission"), "RewardId").Must("ItemId=46000").Unique("GroupId");
    groupsOf(check.Rows("SeasonPassMission", "Type!=CompleteBread"), "RewardId").Must("ItemValue=1");
}

void CheckDailies(TableCheck& check) {
    // Counting up from 1 and ending at 7 leaves room for exactly seven rows, one for each day.
    check.Rows("DailyBonus").CountUp("day", 1).Last().Must("day=7");
    // A swap draws from the enumeration, not from the table.
    check.Rows("DailyMission").IncludeEvery<E_MissionType>("Type").Unique("Type").Must("Value1>=1");
    check.Rows("Roulette").CountUp("RouletteNum", 1).Must("Value1>0 Ratio>0");
    // A rate of 0 is allowed for single rows, but at least one row must have a rate above it.
    check.Rows("AdReward").Must("Type=Heart|Energy|Coin|Gem Value>0 Rate>=0").Where("Rate>0").Exist();
    check.Rows("AdBank")
        .Must("RewardType!=None")
        .IncludeEvery("RewardType", E_AdBank::Default)
        .Refer("RewardId", check.Rows("Package").In("ItemId", check.Rows("Item", "QntType=Count")));

    const RowSet missions = check.Rows("SeasonPassMission");
    missions.Must("Type!=None Value1>0").IncludeEvery("Type", E_SeasonPassMissionType::CompleteBread);
    missions.Where("Type!=CompleteBread").Unique("Type");
    // The recipe missions are the one type that may repeat, and their Value1 has to run 1, 2, 3
    // without a gap.
    missions.Where("Type=CompleteBread").CountUp("Value1", 1);
}

void CheckPasses(TableCheck& check) {
    const RowSet passes = check.Rows("SeasonPassCtrl");
    // Owning a pass is looked up by this value alone.
    passes.Unique("ConditionValue").Must("Condition!=None").Refer("Reward", check.Rows("SeasonPass"), "Group");
    passes.Refer("ShopIndex", check.Rows("Shop", "Category=None"));
    // Counting from 1 to a last value of 12 gives each month one pass.
    passes.Where("Condition=Month")
        .Must("Item=46001")
        .CountUp("ConditionValue", 1)
        .Exist()
        .Last()
        .Must("ConditionValue=12");

    const RowSet seasons = check.Rows("Theme", "Type=Season");
    const RowSet seasonPasses = passes.Where("Condition=Season");
    seasonPasses.Must("Item=46000").Refer("ConditionValue", seasons);
    // The reference is checked in both directions, so that a season without a pass is found as
    // well as a pass without a season. As ConditionValue is unique, the two then match one to one.
    seasons.Refer("Index", seasonPasses, "ConditionValue");

    const RowSet mains = check.Rows("Theme", "Type=Main");
    const RowSet themePasses = passes.Where("Condition=Theme");
    // Two theme passes may not share an item, just as they may not share a theme.
    themePasses.Refer("ConditionValue", mains).Unique("Item");
    themePasses.Refer("Item", check.Rows("Item", "Type=Item QntType=Count UI=ThemePass"));
    mains.Refer("Index", themePasses, "ConditionValue");
}

void CheckTracks(TableCheck& check) {
    const RowSet steps = check.Rows("SeasonPass");
    // Steps are numbered from 0 within their own group, so a second group starts at 0 again.
    steps.Must("Group>0 StepQnt>=1").CountUp("Step", 0, "Group");
    // The two sides have the same fields under different prefixes, so each rule is written once
    // and the side is put in front, as in FreeRewardType.
    for (const std::string side : {"Free", "Paid"}) {
        steps.Must(fmt::format("{0}RewardType!=None {0}RewardValue>0", side));
        steps.Where(side + "RewardType=Item").Refer(side + "RewardId", check.Rows("Item"));
        steps.Where(side + "RewardType=Package").Must(side + "RewardIcon!=");
    }
}

// A season's pass points come only from its missions: a few each day of its term, and one for each recipe.
size_t SeasonPoints(TableCheck& check, int32_t theme) {
    // February has 28 days, so the sum is what a player can earn in the shortest year.
    constexpr int DAYS_IN_MONTH[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const Table_Theme_Data* season = check.Tables().Theme.Find(theme);
    if (!season) return 0;
    // A term that ends before it starts runs over the new year.
    const bool wraps = season->TermEnd < season->TermStart;
    size_t days = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DAYS_IN_MONTH[month - 1]; ++day) {
            // Dates are compared as month * 100 + day. A term from 1201 to 228 wraps, so a day
            // counts if it meets either end: 31 days of December and 59 up to the end of February
            // make 90. Without a wrap it must meet both.
            const bool fromStart = season->TermStart <= month * 100 + day;
            const bool toEnd = month * 100 + day <= season->TermEnd;
            days += wraps ? fromStart || toEnd : fromStart && toEnd;
        }
    }
    // Reads only the first row of the mission's package group, which is enough as CheckGrants
    // wants one row in each such group. A missing or unreadable amount counts as 0.
    const auto firstAmount = [&](const Table_SeasonPassMission_Data& mission) {
        const auto rows =
            check.Rows("Package", fmt::format("GroupId={}", mission.RewardId)).First().Values("ItemValue");
        return rows.empty() ? 0 : ParseInt(rows.front()).value_or(0);
    };
    size_t recipes = 0;
    int32_t daily = -1;
    for (const Table_SeasonPassMission_Data& mission : check.Tables().SeasonPassMission.Rows()) {
        if (mission.Type == E_SeasonPassMissionType::CompleteBread) {
            recipes += firstAmount(mission);
        } else {
            // The smallest daily reward is kept, so that the sum stays one that is reached
            // whichever missions a day brings. A negative value means that none has been seen yet.
            daily = daily < 0 ? firstAmount(mission) : std::min(daily, firstAmount(mission));
        }
    }
    // Without daily missions `daily` is still -1, and the max keeps it from spoiling the unsigned
    // sum.
    return recipes + days * MissionRules::MISSIONS_PER_DAY * std::max(daily, 0);
}

// What depends on which pass a track serves.
void CheckTrackOfPass(TableCheck& check, const Table_SeasonPassCtrl_Data& pass) {
    // Theme and season passes hold a theme's index here. For a monthly pass it is the month, which
    // is harmless because checkUnit tests the condition before it looks up a unit.
    const int32_t theme = ParseInt(pass.ConditionValue).value_or(0);
    // For merge rewards the id is a level, which must exist among the units of the pass's season.
    // Other rewards are passed over.
    const auto checkUnit = [&](E_RewardType reward, const int32_t& level) {
        if (reward != E_RewardType::MergeFood && reward != E_RewardType::MergeCoin) return;
        const E_MergeType type = reward == E_RewardType::MergeFood ? E_MergeType::Food : E_MergeType::Coin;
        check.Expect(
            pass.Condition == E_SeasonCondition::Season && level > 0 && FindUnit(check.Tables(), theme, type, level),
            level, fmt::format("is no {} level of a season that this track serves", type));
    };

    size_t points = 0;
    for (const Table_SeasonPass_Data& step : check.Tables().SeasonPass.Rows()) {
        // A step's group is a list, and its first entry decides which track the step belongs to.
        if (step.Group.empty() || step.Group.front() != pass.Reward) continue;
        points += step.StepQnt;
        checkUnit(step.FreeRewardType, step.FreeRewardId);
        checkUnit(step.PaidRewardType, step.PaidRewardId);
    }
    if (pass.Condition == E_SeasonCondition::Theme) {
        const size_t stages = check.Rows("Stage", fmt::format("Theme={}", theme)).Size();
        // Each stage counts as one point, so a track of 40 points fits a theme of 40 stages and
        // one of 41 does not.
        check.Expect(points <= stages, pass.Reward,
                     fmt::format("needs {} points, but the theme's stages pay {}", points, stages));
    }
    if (pass.Condition == E_SeasonCondition::Season) {
        const size_t pay = SeasonPoints(check, theme);
        check.Expect(
            points <= pay, pass.Reward,
            fmt::format("needs {} points, but its season's missions pay {} in the shortest year", points, pay));
    }
}

}  // namespace

void CheckRewards(TableCheck& check) {
    CheckGrants(check);
    CheckDailies(check);
    CheckPasses(check);
    CheckTracks(check);
    for (const auto& pass : check.Tables().SeasonPassCtrl.Rows()) CheckTrackOfPass(check, pass);
}
