#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvRow {
    int line = 0;  // Where the row starts, from 1.
    std::vector<std::string> cells;
};

// Splits CSV with RFC 4180 quoting into cells, skipping blank lines and lines that start with #. Bad quoting throws
// TableError, which names the file and the line.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName);
