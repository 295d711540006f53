/*
 * Fills a whole TableSet, from the baked files first if asked and then from the CSV sheets, and
 * publishes it through TableManager. The sheets come second because a single-record table is
 * loaded from its baked file even when a sheet names it, and the sheet then overwrites just its
 * own fields. Destruction publishes null, so the tables are gone with the object.
 */
#include "tests/support/TestTables.h"

#include "data/TableManager.h"
#include "data/tables/TableBinary.h"
#include "data/tables/TableCsv.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace {

std::string ReadBakedFile(const Table& table) {
    const auto buildFolder = Folders::OfExecutable();
    const auto path = buildFolder / fmt::format("data/Table/{}.txt", table.Name());
    const auto bytes = Files::Read(path);
    if (!bytes) throw TableError(path.string() + " is missing: build the target \"data\"");
    return *bytes;
}

std::string WithoutIndentation(std::string_view text) {
    std::string result;
    for (std::string_view line : Split(text, '\n')) result.append(Trim(line)).append("\n");
    return result;
}

}  // namespace

TestTables::TestTables(const std::vector<Sheet>& sheets) : TestTables(sheets, false) {}

// Returning the new object directly needs no copy, which the class forbids, and so the destructor
// runs once.
TestTables TestTables::Baked(const std::vector<Sheet>& replacements) {
    return TestTables(replacements, true);
}

TestTables::TestTables(const std::vector<Sheet>& sheets, bool overBaked) {
    auto tables = std::make_unique<TableSet>();
    for (Table* table : tables->All()) {
        const bool replaced = std::ranges::find(sheets, table->Name(), &Sheet::table) != sheets.end();
        if (overBaked && (!replaced || table->IsSingleRecord()))
            TableBinary::LoadFromStream(*table, ReadBakedFile(*table));
    }
    for (const Sheet& sheet : sheets) {
        Table* table = tables->Find(sheet.table);
        if (!table) throw TableError(fmt::format("The game has no table {}", sheet.table));
        TableCsv().Read(*table, WithoutIndentation(sheet.csv), std::string(sheet.table));
    }
    // Published last: if a sheet or a baked file throws above, the earlier tables stay in place.
    TableManager::RestoreStaticModule(std::move(tables));
}

TestTables::~TestTables() {
    TableManager::RestoreStaticModule(nullptr);
}
