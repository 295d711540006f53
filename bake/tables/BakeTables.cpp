/*
 * Parses the .csv sources into a TableSet, writes each table in binary form and returns the parsed
 * set for the checks. Each table needs at least one source and each source a table; the first
 * breach throws a BakeError before any product is written.
 */
#include "bake/tables/BakeTables.h"

#include "bake/Baker.h"
#include "data/tables/TableBinary.h"
#include "data/tables/TableField.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t TABLE_VERSION = 1;

void ReadSources(const Baker& baker, BakedTables& baked) {
    std::vector<Table*> unread = baked.tables->All();
    for (const fs::path& source : baker.Sources("tables", ".csv")) {
        // The first part of the path names the table: both Shop.csv and Shop/Packages.csv give
        // Shop.
        const std::string name = source.lexically_relative(baker.Assets() / "tables").begin()->stem().string();
        Table* table = baked.tables->Find(name);
        if (!table) throw BakeError(fmt::format("{}: the game has no table {}", baker.PlaceOf(source), name));
        const auto text = Files::Read(source);
        if (!text) throw BakeError(baker.PlaceOf(source) + ": cannot be read");
        try {
            baked.csv.Read(*table, *text, baker.PlaceOf(source));
        } catch (const TableError& error) {
            throw BakeError(error.what());
        }
        // For the second file of a folder there is nothing left to erase.
        std::erase(unread, table);
    }
    if (!unread.empty()) throw BakeError(fmt::format("assets/tables/{}.csv is missing", unread.front()->Name()));
}

}  // namespace

BakedTables BakeTables(Baker& baker) {
    BakedTables baked{std::make_unique<TableSet>()};
    ReadSources(baker, baked);

    // The check needs every table parsed anyway, so comparing the bytes is the cheapest test of staleness.
    std::vector<fs::path> products;
    for (const Table* table : baked.tables->All()) {
        // The list holds unchanged tables as well, since RemoveOthers deletes what is not in it.
        const fs::path path = baker.Out() / products.emplace_back(fmt::format("Table/{}.txt", table->Name()));
        const std::string bytes = TableBinary::Write(*table, TABLE_VERSION);
        // A product that does not exist yet is unequal too, and so gets written.
        if (bytes == Files::Read(path)) continue;
        if (const Outcome written = Files::Replace(path, bytes); !written) throw BakeError(written.error);
    }
    baker.RemoveOthers("Table", products);
    return baked;
}
