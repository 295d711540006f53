// A table file, as the game reads it from its own data or from the downloaded cache. The first byte picks the table.
// A file either loads or throws TableError; what loads writes back into a file that loads to the same bytes.

#include "data/tables/Table.h"
#include "data/tables/TableBinary.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes = Fuzz::Text(data + 1, size - 1);
    TableSet tables;
    Table& table = *tables.All()[data[0] % tables.All().size()];

    int32_t version = 0;
    try {
        version = TableBinary::ReadVersion(bytes);
    } catch (const TableError&) {
        Fuzz::Require(bytes.size() < 4, "a version is read from four bytes");
    }
    bool isWhole = false;
    try {
        isWhole = TableBinary::LoadFromStream(table, bytes);
    } catch (const TableError&) {
        return 0;
    }

    const std::string written = TableBinary::Write(table, version);
    TableSet again;
    Table& copy = *again.Find(table.Name());
    const bool isCopyWhole = TableBinary::LoadFromStream(copy, written);
    Fuzz::Require(isCopyWhole || !isWhole, "a written table loads whole");
    Fuzz::Require(copy.RowCount() == table.RowCount(), "a written table keeps its rows");
    Fuzz::Require(TableBinary::Write(copy, version) == written, "a written table loads to the same bytes");
    return 0;
}
