/*
 * Parses CSV in one forward pass. The unread text is a view whose front is cut off as cells,
 * separators and line ends are consumed, so each reader starts where the last one stopped. The
 * line counter moves along with it, for the rows and the error messages.
 */
#include "data/tables/Csv.h"

#include <algorithm>

#include "data/tables/TableField.h"
#include "engine/core/Strings.h"

namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view fileName) : _rest(text), _fileName(fileName) {}

    std::vector<CsvRow> Parse() {
        Skip("\xEF\xBB\xBF");  // Spreadsheets write a byte-order mark.
        std::vector<CsvRow> rows;
        for (; !_rest.empty(); ++_line) {
            const std::string_view line = _rest.substr(0, _rest.find('\n'));
            // Tested only where a row starts, so blank lines and # inside a quoted cell survive.
            if (Trim(line).empty() || line.starts_with('#')) {
                _rest.remove_prefix(line.size());
            } else {
                rows.push_back(ReadRow());
            }
            // A plain cell runs up to the comma or line end, so other text can remain here only
            // after a quoted one.
            if (!_rest.empty() && !Skip("\n") && !Skip("\r\n")) Fail("text follows a closing quote");
        }
        return rows;
    }

private:
    CsvRow ReadRow() {
        // The line is stored before the cells are read, since a quoted cell may advance it.
        CsvRow row{_line};
        do {
            row.cells.push_back(Skip("\"") ? ReadQuotedCell() : ReadPlainCell());
        } while (Skip(","));
        return row;
    }

    std::string ReadPlainCell() {
        std::string_view cell = _rest.substr(0, _rest.find_first_of(",\n"));
        _rest.remove_prefix(cell.size());
        if (cell.ends_with('\r')) cell.remove_suffix(1);
        return std::string(cell);
    }

    std::string ReadQuotedCell() {
        std::string cell;
        do {
            const size_t quote = _rest.find('"');
            if (quote == _rest.npos) Fail("a quote is never closed");
            // Each pass takes the text through the next quote; another quote right behind it means
            // that it was a literal one. After the opening quote, a""b" gives a" and then b", and
            // dropping the closing quote leaves a"b.
            cell += _rest.substr(0, quote + 1);
            _rest.remove_prefix(quote + 1);
        } while (Skip("\""));
        cell.pop_back();
        std::erase(cell, '\r');
        // Line breaks inside the cell never reach the loop in Parse, so they are counted here.
        _line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    bool Skip(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        _rest.remove_prefix(prefix.size());
        return true;
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw TableError(fmt::format("{}:{}: {}", _fileName, _line, fault));
    }

    // Both views borrow the caller's text, which must outlive the parser.
    std::string_view _rest;
    std::string_view _fileName;
    int _line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName) {
    return CsvParser(text, fileName).Parse();
}
