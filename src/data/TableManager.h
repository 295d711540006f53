#pragma once

#include <memory>

#include "data/Enums.h"
#include "data/tables/TableList.h"
#include "engine/scene/Component.h"

class TableSet;

// Loads the tables at start-up and publishes each under its own name:
//
//     const Table_Stage_Data* stage = TableManager::Stage->Find(index);  // Null on a miss; Require also logs it.
//     for (const Table_Shop_Data& row : TableManager::Shop->Rows()) ...  // In file order.
//     int cap = TableManager::Config_Setting->MaxHeart;
//
// The pointers are null until LoadAll has succeeded; from then on the rows stay where they are until the game exits.
class TableManager : public Component {
public:
    static TableManager* Inst() { return msInstance.Get(); }

    // Loads the built-in set, or else the downloaded one. If a downloaded table is missing or damaged the whole
    // built-in set is loaded instead, never a mix. Throws TableError, and publishes nothing, if the built-in set is at
    // fault.
    static void LoadAll(bool InForceResources);

    // Publishes a set in place of the present one, whose rows end with it. Null withdraws the tables.
    static void RestoreStaticModule(std::unique_ptr<TableSet> tables);

    // The higher version of a table's built-in and downloaded files; 0 for a name that is no table's.
    static int GetLastVersion(std::string_view InTableName);

    static inline const Table_Config_Setting* Config_Setting = nullptr;
#define DECLARE_TABLE(Name) static inline const Table_##Name* Name = nullptr;
    FOR_EACH_TABLE(DECLARE_TABLE)
#undef DECLARE_TABLE

private:
    void OnCreate() override;

    static Handle<TableManager> msInstance;
};
