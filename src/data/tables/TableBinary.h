#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Table;

// The files that the game reads its tables from. All is little-endian and unpadded: three int32 (version, row count,
// reserved), then each row's fields in order. Numbers and enumerations take 4 bytes, int8 and bool 1, a position 12. A
// text is a uint16 count of UTF-16 units and the units; an array, a uint16 count and that many int32. The configuration
// file holds one record whatever its count says.
namespace TableBinary {

// Adds the file's rows to the table. The bytes may be anything at all: those that make no table throw TableError, after
// which the table is to be thrown away. A repeated MergeRate level only ends that table early, and gives false.
bool LoadFromStream(Table& table, std::string_view bytes);

// Throws TableError for fewer than four bytes.
int32_t ReadVersion(std::string_view bytes);

// Throws TableError for a text or an array beyond the format's limit.
std::string Write(const Table& table, int32_t version);

}  // namespace TableBinary
