#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/Records.h"

class TableCheck;
class TableSet;
struct AssetCatalog;

// The rules of CheckTables, one function and one file for each subject.
void CheckConfig(TableCheck& check);
void CheckThemes(TableCheck& check);
void CheckStages(TableCheck& check);
void CheckTutorial(TableCheck& check);
void CheckShop(TableCheck& check);
void CheckRewards(TableCheck& check);
void CheckTexts(TableCheck& check, const AssetCatalog& assets);
void CheckAssets(TableCheck& check, const AssetCatalog& assets);

// A theme's unit, or null. The rules cannot ask TableUtil, which reads the published tables and trusts them.
const Table_Merge_Data* FindUnit(const TableSet& tables, int32_t theme, E_MergeType type, int32_t level);
