#pragma once

#include <string>
#include <string_view>
#include <vector>

class Table;
struct TableField;

// A field by its name. Throws std::logic_error when a rule names one that the table lacks.
const TableField& FieldNamed(const Table& table, std::string_view name);

// A field's value as the CSV spells it.
std::string CellText(const TableField& field, const void* row);

// One comparison of a row's field, as the rules write it:
//
//     Type=Food|Drink   Type!=Season   Icon!=   Price>0   Value1<=Value2
//
// The right side is a list of alternatives, nothing for the empty text, or another field of the row. Ordering is by
// number, and text that is no number fails it. A misspelt field or member throws std::logic_error.
class RowCondition {
public:
    // The comparisons of a text that separates them by spaces.
    static std::vector<RowCondition> ParseAll(const Table& table, std::string_view text);

    bool Holds(const void* row) const;
    const TableField& Field() const { return *_field; }

    // "be above 0", to follow "must".
    std::string Wording() const;

private:
    struct Relation;

    RowCondition(const Table& table, std::string_view text);

    const TableField* _field = nullptr;
    const Relation* _relation = nullptr;
    const TableField* _otherField = nullptr;
    std::vector<std::string> _values;
};
