/*
 * Gives rules their rows and turns what they report into findings with a place. Rows looks up a
 * table and starts a RowSet, whose failures come back through FailCell or FailTable. Broken data
 * becomes a finding, while a mistake in a rule itself throws.
 */
#include "bake/check/TableCheck.h"

#include <stdexcept>

#include "bake/check/Findings.h"
#include "bake/check/RowCondition.h"
#include "bake/tables/BakeTables.h"

TableCheck::TableCheck(const BakedTables& baked, Findings& findings)
    : _tables(*baked.tables), _csv(baked.csv), _findings(findings) {}

RowSet TableCheck::Rows(std::string_view table, std::string_view conditions) {
    const Table* found = _tables.Find(table);
    if (!found) throw std::logic_error(fmt::format("a rule names the table {}, which the game lacks", table));
    return RowSet(*this, *found).Where(conditions);
}

void TableCheck::FailCell(const Table& table, const void* row, const TableField& field, std::string_view problem) {
    const std::string value = CellText(field, row);
    // A table with a single record is located by field; elsewhere the row's address gives the
    // place.
    _findings.Add(_csv.PlaceOf(table.IsSingleRecord() ? field.AddressIn(row) : row),
                  fmt::format("{} {} {}", field.name, value.empty() ? "\"\"" : value, problem));
}

void TableCheck::FailTable(const Table& table, std::string_view problem) {
    const bool isFolder = &table == &_tables.String;
    _findings.Add(fmt::format("assets/tables/{}{}", table.Name(), isFolder ? "" : ".csv"), problem);
}

// Compares addresses, not values, so a copied value matches nothing and ends in the throw. The
// search through all tables runs only when a rule has failed.
void TableCheck::FailAt(const void* address, std::string_view problem) {
    for (const Table* table : _tables.All()) {
        for (size_t position = 0; position < table->RowCount(); ++position) {
            const void* row = table->RowAt(position);
            for (const TableField& field : table->Fields()) {
                if (field.AddressIn(row) == address) return FailCell(*table, row, field, problem);
            }
        }
    }
    throw std::logic_error(fmt::format("a rule blames something that is no field: {}", problem));
}
