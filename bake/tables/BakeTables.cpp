#include "bake/tables/BakeTables.h"

#include <fstream>

#include "bake/Baker.h"
#include "data/tables/TableBinary.h"
#include "data/tables/TableField.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t TABLE_VERSION = 1;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void ReadSources(const Baker& baker, BakedTables& baked) {
    for (const fs::path& source : baker.Sources("tables", ".csv")) {
        const std::string name = source.lexically_relative(baker.Assets() / "tables").begin()->stem().string();
        Table* table = baked.tables->Find(name);
        if (!table) throw BakeError(fmt::format("{}: the game has no table {}", baker.PlaceOf(source), name));
        try {
            baked.csv.Read(*table, ReadFile(source), baker.PlaceOf(source));
        } catch (const TableError& error) {
            throw BakeError(error.what());
        }
    }
}

}  // namespace

BakedTables BakeTables(Baker& baker) {
    BakedTables baked{std::make_unique<TableSet>()};
    ReadSources(baker, baked);

    // The check needs every table parsed anyway, so comparing the bytes is the cheapest test of staleness.
    fs::create_directories(baker.Out() / "Table");
    std::vector<fs::path> products;
    for (const Table* table : baked.tables->All()) {
        const fs::path path = baker.Out() / products.emplace_back(fmt::format("Table/{}.txt", table->Name()));
        const std::string bytes = TableBinary::Write(*table, TABLE_VERSION);
        if (bytes != ReadFile(path) && !(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
            throw BakeError(fmt::format("{}: cannot be written", path.string()));
        }
    }
    baker.RemoveOthers("Table", products);
    return baked;
}
