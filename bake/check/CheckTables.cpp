/*
 * Runs the groups of table rules one after another on a shared TableCheck, after a basic test of
 * each table, and finds a theme's unit for rules that need one.
 */
#include "bake/check/CheckTables.h"

#include <algorithm>

#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"

void CheckTables(TableCheck& check, const AssetCatalog& assets) {
#define CHECK_ROWS(Name) check.Rows(#Name).Exist().Must("Index>0");
    FOR_EACH_TABLE(CHECK_ROWS)
#undef CHECK_ROWS

    CheckConfig(check);
    CheckThemes(check);
    CheckStages(check);
    CheckTutorial(check);
    CheckShop(check);
    CheckRewards(check);
    CheckTexts(check, assets);
    CheckAssets(check, assets);
}

const Table_Merge_Data* FindUnit(const TableSet& tables, int32_t theme, E_MergeType type, int32_t level) {
    const Table_Theme_Data* themeRow = tables.Theme.Find(theme);
    if (!themeRow) return nullptr;
    for (const Table_Merge_Data& unit : tables.Merge.Rows()) {
        // Units carry no theme. One belongs to a theme when its group is in the theme's MergeId.
        if (unit.Type == type && unit.Level == level && std::ranges::count(themeRow->MergeId, unit.Group)) return &unit;
    }
    return nullptr;
}
