/*
 * Answers questions about stages, themes, orders and merge units by scanning the tables anew on
 * each call. Lookups of a single row give the first match or null. The grouped ones give a map by
 * stage number, theme number or level, which comes back empty if a key repeats among the matching
 * rows.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"

const Table_Stage_Data* TableUtil::GetStageData(int stageNo) {
    return FirstRow(TableManager::Stage, [&](auto& row) { return row.StageNo == stageNo; });
}

OrderedMap<int, const Table_Stage_Data*> TableUtil::Stage_GetStageGroup(int theme) {
    return RowsByKey(TableManager::Stage, &Table_Stage_Data::StageNo, [&](auto& row) { return row.Theme == theme; });
}

// Compares the first dish of each order; a unit that appears just as the second or third dish is
// not found.
const Table_StageOrder_Data* TableUtil::GetStageOrderData(E_MergeType type, int level) {
    for (const auto& [index, orders] : TableManager::StageOrder->mapTable) {
        for (const Table_StageOrder_Data* order : orders) {
            if (order->OrderType1 == type && order->OrderValue1 == level) return order;
        }
    }
    return nullptr;
}

OrderedMap<int, const Table_Theme_Data*> TableUtil::Theme_GetMainThemes() {
    return RowsByKey(TableManager::Theme, &Table_Theme_Data::Theme, [](auto& theme) {
        // Stages refer to a theme by its Index, while the result is keyed by its Theme number. A
        // main theme without a stage is left out.
        return theme.Type == E_GameType::Main &&
               FirstRow(TableManager::Stage, [&](auto& stage) { return stage.Theme == theme.Index; });
    });
}

std::vector<const Table_ThemeList_Data*> TableUtil::GetThemeList(E_ThemeList type) {
    return RowsWhere(TableManager::ThemeList, [&](auto& row) { return row.Type == type; });
}

OrderedMap<int, const Table_Merge_Data*> TableUtil::Merge_GetDataGroup(int group) {
    return RowsByKey(TableManager::Merge, &Table_Merge_Data::Level, [&](auto& row) { return row.Group == group; });
}

const Table_Merge_Data* TableUtil::Merge_GetData(int theme, E_MergeType type, int level) {
    const Table_Theme_Data* themeRow = TableManager::Theme->Find(theme);
    if (!themeRow) return nullptr;
    return FirstRow(TableManager::Merge, [&](auto& row) {
        // The same type and level can occur in several groups, so the theme's MergeId list decides
        // which one is meant.
        return row.Level == level && row.Type == type && std::ranges::count(themeRow->MergeId, row.Group) > 0;
    });
}

E_MergeType TableUtil::Merge_GetTypeByGroupID(int group) {
    const auto* unit = FirstRow(TableManager::Merge, [&](auto& row) { return row.Group == group; });
    // The group's first row speaks for the whole group.
    return unit ? unit->Type : E_MergeType::None;
}

bool TableUtil::Merge_IsTypeCookPossible(E_MergeType type) {
    return type == E_MergeType::Food || type == E_MergeType::Drink;
}
