#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class Table;

// Reads tables from the CSV that they are authored in, and remembers where each row came from.
//
// The header names the fields, in any order; a field left out is 0 or empty, and so is an empty cell. Enumerations go
// by name, bools are 0 or 1, the numbers of an array or a position are separated by spaces, and "\n" in a text is a
// line break. The configuration record has the columns Field and Value instead, and one line per field.
class TableCsv {
public:
    // Adds the rows of one file to a table. Throws TableError: "assets/tables/Stage.csv:14: EndType: ...".
    void Read(Table& table, std::string_view text, const std::string& fileName);

    // "assets/tables/Stage.csv:14" for the address of a row, or of a field of the configuration record.
    std::string PlaceOf(const void* row) const;

private:
    std::unordered_map<const void*, std::string> _places;
};
