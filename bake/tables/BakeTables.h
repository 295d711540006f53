#pragma once

#include <memory>

#include "data/tables/TableCsv.h"
#include "data/tables/TableSet.h"

class Baker;

// The tables as their sources give them, for the content check: `csv.PlaceOf(&row)` is the row's file and line.
struct BakedTables {
    std::unique_ptr<TableSet> tables;
    TableCsv csv;
};

// Turns assets/tables/<Name>.csv, or all the files of the folder assets/tables/<Name>/ in name order, into
// Table/<Name>.txt. Throws BakeError.
BakedTables BakeTables(Baker& baker);
