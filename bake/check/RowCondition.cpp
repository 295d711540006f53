/*
 * Turns a word such as "Level>0" into a condition and tests rows against it. The constructor
 * splits the word into a field, a sign and values, and finds the field by name in the table's
 * description. Holds then brings the row's cell into text with CellText and compares it as text or
 * as a number, depending on the sign. Mistakes in a rule throw a logic_error when it is parsed,
 * before a row is read.
 */
#include "bake/check/RowCondition.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "data/tables/Table.h"
#include "data/tables/TableField.h"
#include "engine/core/Strings.h"

// A relation is the set of outcomes of a comparison that it accepts.
struct RowCondition::Relation {
    std::string_view sign;
    std::string_view wording;
    // "<=" accepts below and equal, "!=" accepts below and above.
    bool below, equal, above;
};

namespace {

const TableField* FindField(const Table& table, std::string_view name) {
    const auto field = std::ranges::find(table.Fields(), name, &TableField::name);
    return field == table.Fields().end() ? nullptr : &*field;
}

}  // namespace

const TableField& FieldNamed(const Table& table, std::string_view name) {
    if (const TableField* field = FindField(table, name)) return *field;
    throw std::logic_error(fmt::format("a rule names the field {}, which {} lacks", name, table.Name()));
}

// Gives a cell in the form that rules are written in: an enumeration by its member's name, a bool
// as 1 or 0, a list with spaces between its numbers.
std::string CellText(const TableField& field, const void* row) {
    switch (field.type) {
        case TableField::Type::Int32:
            return std::to_string(field.In<int32_t>(row));
        case TableField::Type::Enum32: {
            const auto* member = field.members->Find(int64_t{field.EnumIn(row)});
            // A value that no member has comes out as its number, so it can still be shown.
            return member ? std::string(member->name) : std::to_string(field.EnumIn(row));
        }
        case TableField::Type::Float32:
            return fmt::format("{}", field.In<float>(row));
        case TableField::Type::Int8:
            return std::to_string(field.In<int8_t>(row));
        case TableField::Type::Bool8:
            return field.In<bool>(row) ? "1" : "0";
        case TableField::Type::String16:
            return field.In<std::string>(row);
        case TableField::Type::Int32Array:
            return fmt::format("{}", fmt::join(field.In<std::vector<int32_t>>(row), " "));
        case TableField::Type::Vector3: {
            const auto& position = field.In<TableVector3>(row);
            return fmt::format("{} {} {}", position.x, position.y, position.z);
        }
    }
    return {};
}

// Conditions are separated by spaces, so a value in a rule cannot contain one.
std::vector<RowCondition> RowCondition::ParseAll(const Table& table, std::string_view text) {
    std::vector<RowCondition> conditions;
    for (const std::string_view word : SplitWords(text)) conditions.push_back(RowCondition(table, word));
    return conditions;
}

RowCondition::RowCondition(const Table& table, std::string_view text) {
    // The longer signs come first, since they begin like the shorter ones.
    static constexpr Relation RELATIONS[] = {
        {"!=", "not be", true, false, true},      {"<=", "be at most", true, true, false},
        {">=", "be at least", false, true, true}, {"=", "be", false, true, false},
        {"<", "be below", true, false, false},    {">", "be above", false, false, true},
    };
    // Without a sign the whole word is taken as the field's name. If such a field exists, no
    // relation fits the empty rest and the throw below reports it.
    const size_t signAt = std::min(text.find_first_of("!<>="), text.size());
    _field = &FieldNamed(table, text.substr(0, signAt));
    // The condition keeps a pointer to the relation, which is why the list is static, and one to
    // the field, so the table's fields must outlive it.
    _relation = std::ranges::find_if(RELATIONS, [&](auto& each) { return text.substr(signAt).starts_with(each.sign); });
    if (_relation == std::end(RELATIONS)) throw std::logic_error(fmt::format("the rule {} compares nothing", text));

    const std::string_view right = text.substr(signAt + _relation->sign.size());
    // The right side may name another field of the row, as in "MaxHeart<MonthlyPassMaxHeart". For
    // an enumeration it can only name members.
    if (!_field->members) _otherField = FindField(table, right);
    // "46007|46008" becomes two values. A rule like "Text!=" relies on Split giving one empty
    // piece, since Holds and Wording read the first value.
    for (const std::string_view value : Split(right, '|')) {
        if (_field->members && !_field->members->Find(value)) {
            throw std::logic_error(fmt::format("the rule {} names no member of its enumeration", text));
        }
        _values.emplace_back(value);
    }
}

bool RowCondition::Holds(const void* row) const {
    const std::string left = CellText(*_field, row);
    const std::vector<std::string> right = _otherField ? std::vector{CellText(*_otherField, row)} : _values;
    // Only "=" and "!=" treat below and above alike, and they compare text with each value. For
    // 46007 under "!=46007|46008" a match is found while `equal` is false, so the condition fails.
    if (_relation->below == _relation->above) return (std::ranges::count(right, left) > 0) == _relation->equal;

    const auto number = ParseFloat(left);
    // The other signs compare numbers and look at the first value only. If either side is no
    // number, the condition does not hold.
    const auto bound = ParseFloat(right.front());
    if (!number || !bound) return false;
    return *number < *bound ? _relation->below : *number > *bound ? _relation->above : _relation->equal;
}

std::string RowCondition::Wording() const {
    // An empty value would leave the sentence without an end, so "Text!=" reads "not be empty".
    if (_values.front().empty()) return fmt::format("{} empty", _relation->wording);
    return fmt::format("{} {}", _relation->wording, fmt::join(_values, " or "));
}
