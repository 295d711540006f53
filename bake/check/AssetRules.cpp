/*
 * Checks that the assets named by table rows, and those the game's code asks for by itself, exist
 * in the catalog. Two lists pair a table's field with a prefix, and CheckField runs each entry
 * against either the sprites or the sounds. Theme icons, merge sounds and the common icons follow
 * other naming rules, so CheckAssets handles them one by one.
 */
#include "bake/check/AssetCatalog.h"
#include "bake/check/Findings.h"
#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"

namespace {

// A field that names an asset, and what the game puts in front of its value to find it.
struct AssetField {
    const char* table;
    // Passed on to Rows to pick the rows; empty where the entry sets no condition.
    const char* conditions;
    const char* field;
    std::string prefix;
};

// Entries are checked independently, so a Merge row that meets several conditions needs its icon
// under each of their prefixes. The prefix may hold the start of the file's name too: a RewardId
// of Coin asks for Icon_Common/Icon_Coin.
const AssetField SPRITES[] = {
    {"Costume", "", "DisplayIcon", "Icon_Costume/"},
    {"Item", "", "Icon", "Icon_Common/"},
    {"Merge", "", "Icon", "Icon_Unit_Merge/"},
    {"Merge", "Type=Food|Drink Level>0", "Icon", "Icon_Unit_Cook/"},
    {"Merge", "Type=Food|Drink Level>0", "Icon", "Icon_Order/"},
    {"Merge", "Index=10111", "Icon", "Icon_Unit_Burn/"},
    {"Merge", "RewardId!=None", "RewardId", "Icon_Common/Icon_"},
    {"Package", "Icon!=", "Icon", "Icon_Common/"},
    {"SeasonPass", "FreeRewardIcon!=", "FreeRewardIcon", "Icon_Common/"},
    {"SeasonPass", "PaidRewardIcon!=", "PaidRewardIcon", "Icon_Common/"},
    {"SeasonPassMission", "", "Icon", "Icon_Common/"},
    {"Upgrade", "", "Icon", "Icon_Common/"},
};

const AssetField SOUNDS[] = {
    {"Boost", "Type=Manual", "Attribute", "sfx_boost_"},
    {"Item", "", "Type", "sfx_get_"},
};

// The icons that the code picks for a mission, a price or a state.
constexpr const char* COMMON_ICONS[] = {
    "Icon_Heart",    "Icon_HeartInfinity",
    "Icon_Energy",   "Icon_Coin",
    "Icon_Gem",      "Icon_Ad",
    "Icon_Lock",     "Icon_Food",
    "Icon_Like",     "Icon_Time",
    "Icon_Customer", "Icon_BurnX",
    "Icon_MissX",    "Icon_SeasonPass_Coin",
    "UI_Checkmark",  "UI_ThemeClear",
};

constexpr std::string_view ASSET_ROOT = "GameResources/";

void CheckField(TableCheck& check, const AssetField& named, const std::function<bool(std::string_view)>& exists) {
    // The message shows the field's name in place of its value, as in "has no asset
    // Icon_Common/<Icon>".
    check.Rows(named.table, named.conditions)
        .Satisfy(
            named.field, [&](auto& value) { return exists(named.prefix + value); },
            fmt::format("has no asset {}<{}>", named.prefix, named.field));
}

}  // namespace

void CheckAssets(TableCheck& check, const AssetCatalog& assets) {
    for (const AssetField& named : SPRITES) CheckField(check, named, assets.hasSprite);
    for (const AssetField& named : SOUNDS) CheckField(check, named, assets.hasSoundEffect);

    // These rows hold the full asset key, while the catalog's names lack the root. Testing for the
    // root first also keeps substr within the key.
    check.Rows("ThemeList")
        .Satisfy(
            "Icon",
            [&](auto& key) { return key.starts_with(ASSET_ROOT) && assets.hasSprite(key.substr(ASSET_ROOT.size())); },
            "is not the asset key of a sprite");

    // A merge sounds by the level of the two units that go into it.
    for (const Table_Merge_Data& unit : check.Tables().Merge.Rows()) {
        // A unit of level 3 is made from two of level 2, so it needs sfx_merge_unit2. Units below
        // level 2 pass, as no merge makes them.
        const std::string sound = fmt::format("sfx_merge_unit{}", unit.Level - 1);
        check.Expect(unit.Level < 2 || assets.hasSoundEffect(sound), unit.Level, "has no sound " + sound);
    }

    // No table row names these icons, so a missing one is reported against the art folder.
    for (const char* icon : COMMON_ICONS) {
        if (assets.hasSprite(fmt::format("Icon_Common/{}", icon))) continue;
        check.Report().Add("assets/art/Icon_Common", fmt::format("the game needs the sprite {}", icon));
    }
}
