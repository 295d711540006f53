#pragma once

#include <filesystem>

class Findings;
class TableCheck;

// These read the open asset store.

// Every prefab and scene can be instantiated, with all its references set. The tables must be published.
void CheckEveryPrefab(Findings& findings);

// The fields, machines, figures and screens that table rows lead to exist, and have room for what the rows ask.
void CheckPrefabsOfRows(TableCheck& check);

// The screens, prefabs, icons and sounds that the game's code names in full exist.
void CheckNamesInCode(const std::filesystem::path& sourceFolder, const std::filesystem::path& dataFolder,
                      Findings& findings);
