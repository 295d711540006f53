/*
 * Holds the assets against the tables and against the string literals of the source. For the
 * tables, a field, figure or screen is instantiated beneath an inactive node, its components are
 * read, and what they hold is compared with rows picked through TableCheck. CheckEveryPrefab
 * instead loads prefabs and scenes for the mistakes that loading logs or Prefab::Check returns,
 * and CheckNamesInCode reads source text and builds no nodes. A failed check adds a finding and
 * the work goes on, so one run shows many mistakes. The specimens stay in the world until
 * CheckPrefabsOfRows clears it at its end.
 */
#include "bake/check/CheckPrefabs.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>

#include "bake/check/Findings.h"
#include "bake/check/TableCheck.h"
#include "data/ConfigData.h"
#include "data/Enums.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/MachinePoint.h"
#include "game/kitchen/customers/CustomerSkeletonController.h"
#include "ui/ingame/season/UIPopup_Inventory.h"

namespace fs = std::filesystem;

namespace {

// A file whose name starts with an underscore, or that lies in the kit, is a piece for others to include: it is checked
// only as a part of them.
bool IsPiece(const std::string& key) {
    // The underscore counts only in the file's own name: "Game/Parts/_Cup" is a piece,
    // "Game/_Parts/Cup" is not.
    return key.starts_with("Kit/") || fs::path(key).filename().string().starts_with('_');
}

// An instance that is never shown, and so runs none of its hooks. Null when there is no such prefab.
Node* Specimen(const std::string& key) {
    // Asking HasPrefab first turns a missing prefab into a null that callers report in their own
    // words, beside the row that led to it.
    const Prefab* prefab = Assets::HasPrefab(key) ? Assets::LoadPrefab(key) : nullptr;
    Node* shelf = Node::Create("Specimen");
    // The shelf must be off before anything is instantiated beneath it, or the new nodes would
    // start out active and could run their hooks.
    shelf->SetActive(false);
    return prefab ? prefab->Instantiate(shelf) : nullptr;
}

// Puts the theme in front of the other conditions, so theme 3 with "Type=AddMergeLine" asks for
// the rows of "Theme=3 Type=AddMergeLine".
RowSet UpgradesOf(TableCheck& check, const Table_Theme_Data& theme, std::string_view conditions) {
    return check.Rows("Upgrade", fmt::format("Theme={} {}", theme.Index, conditions));
}

// Compares a theme's field with the upgrades that enlarge it. Without a board there is nothing to
// measure, so one finding ends the check of that theme.
void CheckField(TableCheck& check, const Table_Theme_Data& theme) {
    const Node* field = Specimen(fmt::format("Field/Base/Field_Game_{}", theme.Index));
    const MergeBoard* board = field ? field->GetComponentInChildren<MergeBoard>(true) : nullptr;
    if (!check.Expect(board != nullptr, theme.Index, "has no field with a board")) return;

    for (const MergeBoard::BoardSpawnerSetting& spawner : board->SpawnerSetting()) {
        // Positions count from 1. Columns have an upper bound here, but rows do not: the height
        // comes from the AddMergeLine upgrades, so the rule below compares each of those with the
        // spawner. A spawner at row 5 fails an upgrade whose Value1 is 4.
        const bool isInside = spawner.Pos.x >= 1 && spawner.Pos.x <= board->COUNT_X() && spawner.Pos.y >= 1;
        check.Expect(isInside, theme.Index, "has a spawner outside its board");
        UpgradesOf(check, theme, "Type=AddMergeLine")
            .Satisfy(
                "Value1", [&](auto& rows) { return ParseInt(rows) >= spawner.Pos.y; },
                "leaves a spawner off the board");
    }

    const std::vector<MachinePoint*> anchors = field->GetComponentsInChildren<MachinePoint>(true);
    // Food and drink go through the same steps, because the enumerator's name is a part of both
    // the machine's prefab key and the upgrade's type: Food gives "Type=AddFoodTool".
    for (const E_MergeType type : {E_MergeType::Food, E_MergeType::Drink}) {
        const auto count = std::ranges::count(anchors, type, &MachinePoint::UnitType);
        const std::string machine = fmt::format("Game/Machine/{}_{}", type, theme.Index);
        // A field without anchors of this type needs no machine prefab, so the count is tested
        // before the prefab.
        check.Expect(count == 0 || Assets::HasPrefab(machine), theme.Index, "has no prefab " + machine);
        // One machine is accepted even where no anchor is found. With 3 anchors Value1 may be up
        // to 3, with none up to 1.
        UpgradesOf(check, theme, fmt::format("Type=Add{}Tool", type))
            .Satisfy(
                "Value1", [&](auto& machines) { return ParseInt(machines) <= std::max<int>(count, 1); },
                "is more machines than the field has places for");
    }
}

// Checks the customer's figure under its plain key and under the one ending in _Canvas, with the
// same rules for both.
void CheckFigure(TableCheck& check, const Table_Customer_Data& customer) {
    const RowSet costumes = check.Rows("Costume", fmt::format("Customer={}", customer.Index));
    for (const std::string ending : {"", "_Canvas"}) {
        // The _Canvas figure is asked for only when the customer has costumes, so a customer
        // without any may lack it.
        if (!ending.empty() && costumes.Size() == 0) continue;
        const std::string key = "Game/Customer/" + customer.Default + ending;
        const Node* figure = Specimen(key);
        if (!check.Expect(figure != nullptr, customer.Default, "has no prefab " + key)) continue;

        // A figure without a skeleton is an animator's, and cannot be dressed.
        const Skeleton* skeleton = figure->GetComponentInChildren<Skeleton>(true);
        // Runs once for each figure, so a skin must be in both skeletons. Where there is no
        // skeleton, each costume row of the customer fails, while the clip check below lets such a
        // figure pass.
        costumes.Satisfy(
            "Prefab", [&](auto& skin) { return skeleton && skeleton->HasSkin(skin); }, "is no skin of " + key);
        // Clips are looked up by the enumerator's name, so renaming or adding a SkeletonClip
        // changes what every customer's skeleton has to contain.
        for (const auto clip : EnumValues<CustomerSkeletonController::SkeletonClip>()) {
            check.Expect(!skeleton || skeleton->HasClip(EnumName(clip)), customer.Default,
                         "has no clip " + EnumName(clip));
        }
    }
}

// The name comes without its folder, so each value of E_UIDir is tried as the folder, and one hit
// is enough.
bool IsScreen(std::string_view name) {
    return std::ranges::any_of(EnumValues<E_UIDir>(), [&](E_UIDir folder) {
        return Assets::HasPrefab(fmt::format("UI/{}/{}", folder, name));
    });
}

// True for any text that does not look like an asset's whole name.
bool NamesNothingMissing(const std::string& text, const fs::path& data) {
    const auto startsWith = [&](std::initializer_list<const char*> prefixes) {
        return std::ranges::any_of(prefixes, [&](const char* prefix) { return text.starts_with(prefix); });
    };
    // This test has to come before the prefixes. "Game/Machine/{}_{}" begins like a prefab key but
    // is only a pattern, and would otherwise be reported as a missing prefab.
    if (text.ends_with('_') || text.ends_with('/') || text.find_first_of("{. ") != std::string::npos) return true;
    // These are bare screen names that need a folder found for them, whereas the "UI/" of the next
    // test begins a full key.
    if (startsWith({"UI_Popup_", "UI_Base_", "UI_Common_", "UI_Overlay_"})) return IsScreen(text);
    if (startsWith({"Game/", "UI/", "VFX/", "Tools/"})) return Assets::HasPrefab(text);
    // An icon's name may belong to a sprite of the common atlas, to a sprite found without naming
    // an atlas, or to an atlas itself. It is missing only when all three fail.
    if (startsWith({"Icon_"}))
        return Assets::Sprites().Find("Icon_Common", text) || Assets::FindSprite(text) ||
               Assets::Sprites().HasAtlas(text);
    // Sounds are looked for as files in the data folder, not in the asset store. The comparison
    // respects case, so "ui_" does not catch the "UI_" names above.
    if (startsWith({"sfx_", "ui_"})) return exists(data / "audio/SFX" / (text + ".ogg"));
    if (startsWith({"bgm_"})) return exists(data / "audio/BGM" / (text + ".ogg"));
    return true;
}

// The length of a list of cells, on the components of class `owner` in a screen; the shortest, where several have it.
// Reported and null when the screen or the list is missing, so that a renamed one cannot make a rule hold.
std::optional<size_t> CellsOf(TableCheck& check, const std::string& screen, std::string_view owner,
                              std::string_view list) {
    // Empty means that no list was found, which differs from a list of no cells: the first ends in
    // a finding and null, the second in 0.
    std::optional<size_t> fewest;
    if (const Node* specimen = Specimen(screen)) {
        for (Component* component : specimen->GetComponentsInChildren<Component>(true)) {
            if (component->ClassName() != owner) continue;
            FieldList fields;
            component->ListFields(fields);
            // Count gives nothing for a component without the list. The first count found is
            // compared with itself, later ones with the smallest so far, so lists of 6 and 4 cells
            // give 4.
            if (const std::optional<size_t> cells = fields.Count(list))
                fewest = std::min(fewest.value_or(*cells), *cells);
        }
    }
    if (!fewest)
        check.Report().Add(fmt::format("assets/prefabs/{}.xml", screen),
                           fmt::format("has no list {}.{}, which the content check counts", owner, list));
    return fewest;
}

// A screen that shows rows in cells of its own, without adding any, leaves out the rows beyond them.
void CheckCells(TableCheck& check) {
    // The two helpers below are the ways from a row to its packages. groupsOf is for a field that
    // holds a package group, productsOf for one that holds a shop product, whose PackageGroupId
    // then names the group.
    const RowSet packages = check.Rows("Package");
    const auto groupsOf = [&](const RowSet& rows, std::string_view field) {
        return packages.In("GroupId", rows, field);
    };
    const auto productsOf = [&](const RowSet& rows, std::string_view field) {
        return groupsOf(check.Rows("Shop").In("Index", rows, field), "PackageGroupId");
    };
    const RowSet passes = check.Rows("SeasonPassCtrl");
    // The groups are kept as text because they end up in a condition: groups 1, 2 and 5 become
    // "Group=1|2|5", which a row meets by having one of them. Those that only season themes use
    // stay out.
    std::vector<std::string> menuGroups;
    for (const Table_Theme_Data& theme : check.Tables().Theme.Rows()) {
        if (theme.Type == E_GameType::Season) continue;
        for (const int32_t group : theme.MergeId) menuGroups.push_back(std::to_string(group));
    }
    const RowSet menu = check.Rows("Merge", "Level>0").Where(fmt::format("Group={}", fmt::join(menuGroups, "|")));

    struct Fit {
        const char* screen;
        const char* owner;
        const char* cells;
        RowSet rows;
        const char* per;  // The fields that split the rows into the sets that one screen shows.
    };
    // Each entry says that no set of rows may outgrow the list of cells. With an empty `per` the
    // rows form a single set; with "Theme Group" the upgrade rows that share both fields form one,
    // to fit the stars of one element.
    const Fit FITS[] = {
        {"UI/Main/UI_Popup_DailyBonus", "UIPopup_DailyEvent", "dailyRewardElements", check.Rows("DailyBonus"), ""},
        {"UI/Main/UI_Popup_DailyBonus", "DailyRewardElements", "packageItems",
         groupsOf(check.Rows("DailyBonus"), "RewardId"), "GroupId"},
        {"UI/Main/UI_Popup_DailyMission", "UIPopup_DailyMission", "packageItems",
         groupsOf(check.Rows("DailyMission", "Type=MissionAllClear"), "RewardId"), "GroupId"},
        {"UI/Main/UI_Popup_Roulette", "UIPopup_Roulette", "rouletteItem", check.Rows("Roulette"), ""},
        {"UI/Main/UI_Base_Main_Shop", "UIPopup_Main_Shop", "shopDailyBoostElements",
         check.Rows("Shop", "Category=Boost SubCategory=DailyReward IsEnabled=1"), ""},
        {"UI/Main/UI_Popup_StepPackage", "StepPackagesElements", "packageItems",
         productsOf(check.Rows("StepPackage"), "ShopId"), "GroupId"},
        {"UI/Common/UI_Popup_VipPackage", "UIPopup_VipPackage", "packageItems_Ads",
         productsOf(check.Rows("Shop", "SubCategory=VIP"), "Index").Where("Type!=Costume"), "GroupId"},
        {"UI/Common/UI_Popup_VipPackage", "UIPopup_VipPackage", "packageItems_Daily",
         groupsOf(check.Rows("Config_Setting"), "VipDailyReward"), "GroupId"},
        {"UI/Common/UI_Popup_BuyMonthlyPass", "UIPopup_MonthlyPass_Shop", "packageItems",
         productsOf(passes.Where("Condition=Month"), "ShopIndex"), "GroupId"},
        {"UI/Common/UI_Popup_BuySeasonPass", "UIPopup_SeasonPass_Shop", "packageItems",
         productsOf(passes.Where("Condition=Season"), "ShopIndex"), "GroupId"},
        {"UI/Common/UI_Popup_BuyThemePass", "UIPopup_ThemePass_Shop", "packageItems",
         productsOf(passes.Where("Condition=Theme"), "ShopIndex"), "GroupId"},
        {"UI/Main/UI_Popup_CostumeFittingRoom", "UIPopup_CostumeFittingRoom", "costumeElements", check.Rows("Costume"),
         "Customer"},
        {"UI/Game/UI_Popup_Game_Menu", "UIPopup_GameMenu", "foodRecipeElements", menu.Where("Type=Food"), "Group"},
        {"UI/Game/UI_Popup_Game_Menu", "UIPopup_GameMenu", "drinkRecipeElements", menu.Where("Type=Drink"), "Group"},
        {"UI/Game/UI_Popup_Upgrade", "UpgradeElements", "stars", check.Rows("Upgrade", "Sort>0"), "Theme Group"},
    };
    for (const auto& [screen, owner, list, rows, per] : FITS) {
        // A list that is missing has been reported by CellsOf already, so its rows are not
        // measured against a made-up length.
        if (const auto cells = CellsOf(check, screen, owner, list))
            rows.AtMost(*cells, per, fmt::format("{} in {}", list, screen));
    }

    // A spin that stops on an empty cell wins nothing.
    const std::string wheel = "UI/Main/UI_Popup_Roulette";
    // The entry above stops the wheel from having too many rows, and this stops it from having too
    // few. Together they let a wheel of 8 cells pass with exactly 8 rows.
    const size_t prizes = check.Rows("Roulette").Size();
    if (const auto cells = CellsOf(check, wheel, "UIPopup_Roulette", "rouletteItem"); cells && prizes < *cells) {
        check.FailTable(check.Tables().Roulette,
                        fmt::format("has {} rows for the {} cells of {}", prizes, *cells, wheel));
    }

    // Each storage of the season's refrigerator shows its own slots, those of the pass, the bought ones and the next
    // to buy, in lines of four.
    const std::string fridge = "UI/Main/UI_Popup_Inventory";
    const size_t ownSlots = check.Tables().Config_Setting.SeasonDefaultStorage + ConfigData::SeasonPassAddInventory;
    // When the pages are missing, CellsOf has reported it, and 0 skips the loop.
    const size_t pages = CellsOf(check, fridge, "UIPopup_Inventory", "pageObjects").value_or(0);
    for (size_t page = 0; page < pages; ++page) {
        const auto lines = CellsOf(check, fridge, "UIPopup_Inventory", fmt::format("pageObjects[{}].Parents", page));
        const size_t cells = lines.value_or(0) * UIPopup_Inventory::INVENTORY_COL_COUNT;
        // The sizes are unsigned, so subtracting a larger number of own slots would wrap round to
        // a huge limit. With 5 lines of 4 cells and 12 own slots, 8 rows fit for each season and
        // storage type; with 20 or more own slots none do.
        check.Rows("SeasonStorage")
            .AtMost(cells > ownSlots ? cells - ownSlots : 0, "SeasonIndex StorageType",
                    fmt::format("cells of {} beside its {} own slots", fridge, ownSlots));
    }
}

}  // namespace

// Collects what is logged while loading and what Prefab::Check returns in one sorted set, and
// writes the findings only after everything is loaded.
void CheckEveryPrefab(Findings& findings) {
    // A mistake in a piece comes up once for everything that includes it.
    std::set<std::string> problems;
    // The sink refers to `problems`, a local, so the previous one has to be back in place before
    // this function returns. Lines below the error level are dropped in the meantime.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) problems.emplace(line);
    });
    const auto check = [&](const Prefab* prefab) {
        // A null prefab has nothing to check, and an error logged while loading it is in the set
        // through the sink.
        if (prefab) std::ranges::move(prefab->Check(), std::inserter(problems, problems.end()));
    };
    for (const std::string& key : Assets::PrefabKeys()) {
        if (!IsPiece(key)) check(Assets::LoadPrefab(key));
    }
    for (const std::string& name : Assets::SceneNames()) check(Assets::LoadScene(name));
    Log::SetSink(previous);

    for (const std::string& problem : problems) {
        // The first colon followed by a space ends the place: "a.xml:14: no node" splits into
        // "a.xml:14" and "no node". Text without one becomes the place as a whole, with an empty
        // problem.
        const size_t placeEnd = problem.find(": ");
        findings.Add(problem.substr(0, placeEnd), placeEnd == std::string::npos ? "" : problem.substr(placeEnd + 2));
    }
}

// Takes the tables that lead to prefabs one after another, all reporting through the same `check`.
void CheckPrefabsOfRows(TableCheck& check) {
    for (const Table_Theme_Data& theme : check.Tables().Theme.Rows()) CheckField(check, theme);
    for (const Table_Customer_Data& customer : check.Tables().Customer.Rows()) CheckFigure(check, customer);
    // The screen's name is made from the row's index, so row 2 needs a UI_Popup_CondPackage_2 in
    // one of the screen folders.
    check.Rows("CondPackage")
        .Satisfy("Index", [](auto& index) { return IsScreen("UI_Popup_CondPackage_" + index); }, "has no screen");
    CheckCells(check);
    // Comes last, since the checks above read their specimens through plain pointers into the
    // world.
    World::Clear();
}

void CheckNamesInCode(const fs::path& sourceFolder, const fs::path& dataFolder, Findings& findings) {
    // Without a source folder there is nothing to read, and that is no finding.
    if (!is_directory(sourceFolder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        int number = 1;
        for (std::string line; std::getline(file, line); ++number) {
            // Only lines that are comments from their start are skipped. A quoted name in a
            // comment behind code is still checked.
            if (Trim(line).starts_with("//")) continue;
            const std::vector<std::string_view> pieces = Split(line, '"');
            // After a split at the quotes, the literals are the pieces with odd indices:
            // Load("UI/A", "UI/B") has them at 1 and 3. The bound leaves out the last piece, which
            // has no quote after it.
            for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
                if (NamesNothingMissing(std::string(pieces[i]), dataFolder)) continue;
                // The path is taken from the parent of the source folder, so the place keeps that
                // folder's name, as in "src/ui/A.cpp:12".
                findings.Add(
                    fmt::format("{}:{}", entry.path().lexically_relative(sourceFolder.parent_path()).string(), number),
                    fmt::format("there is no asset {}", pieces[i]));
            }
        }
    }
}
