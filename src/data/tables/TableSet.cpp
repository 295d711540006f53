/*
 * Names each listed table by its own identifier and collects the addresses, configuration first,
 * for Find to scan; they point into this very object.
 */
#include "data/tables/TableSet.h"

#include <algorithm>

#define NAME_TABLE(Name) Name(#Name),
#define LIST_TABLE(Name) &Name,

TableSet::TableSet()
    : FOR_EACH_TABLE(NAME_TABLE) _configTable(Config_Setting), _all{&_configTable, FOR_EACH_TABLE(LIST_TABLE)} {}

TableSet::~TableSet() = default;

Table* TableSet::Find(std::string_view name) {
    const auto found = std::ranges::find(_all, name, &Table::Name);
    return found == _all.end() ? nullptr : *found;
}
