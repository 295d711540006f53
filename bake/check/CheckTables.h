#pragma once

class TableCheck;
struct AssetCatalog;

// Everything that the game takes for granted about its tables, beyond what reading them already proves. What depends on
// a prefab, such as a field's anchors or a screen's cells, is for the check of the prefabs, which can share `check`.
void CheckTables(TableCheck& check, const AssetCatalog& assets);
