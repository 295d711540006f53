#pragma once

#include "data/tables/TableList.h"

// One of every table, empty until loaded. The game reads the published set through TableManager; the baker and the
// content check work on sets of their own.
class TableSet {
public:
    TableSet();
    ~TableSet();

    // In load order, the configuration record first.
    const std::vector<Table*>& All() { return _all; }

    // Null for a name that is no table's.
    Table* Find(std::string_view name);

    Table_Config_Setting Config_Setting;
#define DECLARE_TABLE(Name) Table_##Name Name;
    FOR_EACH_TABLE(DECLARE_TABLE)
#undef DECLARE_TABLE

private:
    ConfigTable _configTable;
    std::vector<Table*> _all;
};
