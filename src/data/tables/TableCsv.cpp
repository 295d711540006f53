/*
 * Fills tables from CSV text and records the file and line behind each row. TableCsv::Read parses
 * the whole text, then gives the first line to SheetReader as the header and the rest as data. The
 * header ties columns to fields, SetField converts each cell by the field's type, and the table
 * disarms and files the finished row. Errors are thrown as TableError from deep inside, and Read
 * puts the place in front.
 */
#include "data/tables/TableCsv.h"

#include <algorithm>

#include "data/tables/Csv.h"
#include "data/tables/Table.h"
#include "data/tables/TableField.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf.h"

namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw TableError(fmt::format(format, std::forward<Args>(args)...));
}

int32_t ToInt(const TableField& field, std::string_view cell, int32_t min = INT32_MIN, int32_t max = INT32_MAX) {
    const auto number = ParseInt(cell);
    if (!number) Fail("{}: \"{}\" is not an integer", field.name, cell);
    // Both bounds are allowed. The check comes before narrowing, so 200 for an int8 field fails
    // instead of wrapping to -56.
    if (*number < min || *number > max) Fail("{}: {} is not between {} and {}", field.name, *number, min, max);
    return *number;
}

float ToFloat(const TableField& field, std::string_view cell) {
    const auto number = ParseFloat(cell);
    if (!number) Fail("{}: \"{}\" is not a number", field.name, cell);
    return *number;
}

uint32_t ToMember(const TableField& field, std::string_view cell) {
    if (const auto* member = field.members->Find(Trim(cell))) return static_cast<uint32_t>(member->value);
    std::string names;
    // Each name brings its own leading space, which is why the message has none after "none of".
    for (const auto& member : field.members->Members()) names.append(" ").append(member.name);
    Fail("{}: \"{}\" is none of{}", field.name, cell, names);
}

std::string ToText(const TableField& field, std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    const std::u16string units = Utf8ToUtf16(text);
    // Bytes that are not valid UTF-8 do not come back the same from UTF-16, the form in which the
    // binary file stores texts.
    if (Utf16ToUtf8(units) != text) Fail("{}: the text is not UTF-8", field.name);
    // Measured after the line breaks are replaced and in the same units as the binary writer uses,
    // so an overlong text fails here, where its line is known.
    if (units.size() > TableField::MAX_TEXT_UNITS) {
        Fail("{}: the text is longer than {} UTF-16 units", field.name, TableField::MAX_TEXT_UNITS);
    }
    return text;
}

std::vector<int32_t> ToArray(const TableField& field, std::string_view cell) {
    std::vector<int32_t> numbers;
    for (std::string_view word : SplitWords(cell)) numbers.push_back(ToInt(field, word));
    if (numbers.size() > TableField::MAX_ARRAY_SIZE) {
        Fail("{}: more than {} numbers", field.name, TableField::MAX_ARRAY_SIZE);
    }
    return numbers;
}

TableVector3 ToPosition(const TableField& field, std::string_view cell) {
    const auto words = SplitWords(cell);
    if (words.size() != 3) Fail("{}: \"{}\" is not three numbers", field.name, cell);
    return {ToFloat(field, words[0]), ToFloat(field, words[1]), ToFloat(field, words[2])};
}

void SetField(const TableField& field, void* row, const std::string& cell) {
    using enum TableField::Type;
    // A blank cell leaves the field as AddRow gave it. Texts are exempt, so a cell of spaces is
    // kept as text.
    if (field.type != String16 && Trim(cell).empty()) return;
    switch (field.type) {
        case Int32:
            field.In<int32_t>(row) = ToInt(field, cell);
            break;
        case Enum32:
            field.SetEnumIn(row, ToMember(field, cell));
            break;
        case Float32:
            field.In<float>(row) = ToFloat(field, cell);
            break;
        case Int8:
            field.In<int8_t>(row) = static_cast<int8_t>(ToInt(field, cell, INT8_MIN, INT8_MAX));
            break;
        case Bool8:
            // ToInt has already refused all but 0 and 1, so the comparison loses nothing.
            field.In<bool>(row) = ToInt(field, cell, 0, 1) == 1;
            break;
        case String16:
            field.In<std::string>(row) = ToText(field, cell);
            break;
        case Int32Array:
            field.In<std::vector<int32_t>>(row) = ToArray(field, cell);
            break;
        case Vector3:
            field.In<TableVector3>(row) = ToPosition(field, cell);
            break;
    }
}

// Turns the lines of one file into rows.
class SheetReader {
public:
    // Use one reader per file, and call ReadHeader before ReadLine: the width and the named fields
    // belong to that file's header.
    explicit SheetReader(Table& table) : _table(table) {}

    void ReadHeader(const std::vector<std::string>& cells) {
        _width = cells.size();
        if (!_table.IsSingleRecord()) {
            // Called for its side effect: it appends to _named, so the position there equals the
            // column number.
            for (const std::string& name : cells) NameField(name);
        } else if (cells != std::vector<std::string>{"Field", "Value"}) {
            Fail("the header must be Field,Value");
        }
    }

    // Returns the address of what the line has set.
    const void* ReadLine(const std::vector<std::string>& cells) {
        // Checked before AddRow, so a malformed line adds no row. It also keeps the cell indexes
        // below in range; for the configuration record the header has fixed the width at 2.
        if (cells.size() != _width) Fail("{} cells, but the header has {}", cells.size(), _width);
        void* row = _table.AddRow();
        if (_table.IsSingleRecord()) {
            // Here the fields are named line by line, and _named lasts across lines, so a field
            // set on two lines is refused.
            const TableField& field = NameField(cells[0]);
            SetField(field, row, cells[1]);
            // All lines share one record, so the field's address is what tells their places apart.
            return field.AddressIn(row);
        }
        // Column and field go by header order: under "Level,Index" the first cell fills Level.
        for (size_t column = 0; column < _width; ++column) SetField(*_named[column], row, cells[column]);
        // Unlike the binary loader, which logs the fault and goes on, this refuses the whole file
        // so that its source gets corrected.
        if (const std::string_view fault = _table.DisarmLastRow(); !fault.empty()) Fail("{}", fault);
        const Table::Filing filing = _table.FileLastRow();
        // The row has already been popped by now, so its address must not be returned.
        if (filing == Table::Filing::RepeatedIndex) Fail("Index: an earlier row has the same");
        if (filing == Table::Filing::RepeatedLevel) Fail("Level: an earlier row of this Index has the same");
        return row;
    }

private:
    const TableField& NameField(std::string_view name) {
        const auto field = std::ranges::find(_table.Fields(), Trim(name), &TableField::name);
        if (field == _table.Fields().end()) Fail("{}: {} has no such field", name, _table.Name());
        // Comparing addresses is enough, because Fields returns the same list on each call.
        if (std::ranges::find(_named, &*field) != _named.end()) Fail("{}: named twice", name);
        return *_named.emplace_back(&*field);
    }

    Table& _table;
    size_t _width = 0;
    std::vector<const TableField*> _named;
};

}  // namespace

void TableCsv::Read(Table& table, std::string_view text, const std::string& fileName) {
    // Outside the try block, so an error from the parser itself gets no second place in front of
    // it.
    const std::vector<CsvRow> lines = ParseCsv(text, fileName);
    SheetReader reader(table);
    for (const CsvRow& line : lines) {
        const std::string place = fmt::format("{}:{}", fileName, line.line);
        try {
            // The header is recognised by its address, so the loop must go by reference; a copy
            // would never match.
            if (&line == &lines.front()) {
                reader.ReadHeader(line.cells);
            } else {
                // ReadLine runs before the map is touched, so a line that fails leaves no entry.
                _places[reader.ReadLine(line.cells)] = place;
            }
        } catch (const TableError& error) {
            Fail("{}: {}", place, error.what());
        }
    }
}

std::string TableCsv::PlaceOf(const void* row) const {
    // Places are keyed by address, so they hold only while the table that was read is alive. An
    // address that was not recorded gets just the folder.
    const auto place = _places.find(row);
    return place == _places.end() ? "assets/tables" : place->second;
}
