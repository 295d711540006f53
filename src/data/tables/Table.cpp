/*
 * Builds a field list for each row type by measuring where its members lie, and stores and indexes
 * the rows themselves. Generic code fills a row through byte offsets, so readers and writers need
 * not know its type. Rows live in a deque, and the maps hold pointers into it. AddRow, filling,
 * DisarmLastRow and FileLastRow must run in that order before the next row is added, because the
 * last two act on whatever row is at the back.
 */
#include "data/tables/Table.h"

#include <algorithm>

#include "data/tables/TableField.h"
#include "data/tables/TableList.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

template <class T>
constexpr TableField::Type TypeOf() {
    using enum TableField::Type;
    if constexpr (NamedEnum<T>) {
        // EnumIn and SetEnumIn copy the value as a uint32_t, so an enumeration over another type
        // must not compile.
        static_assert(std::is_same_v<std::underlying_type_t<T>, uint32_t>);
        return Enum32;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return Int32;
    } else if constexpr (std::is_same_v<T, float>) {
        return Float32;
    } else if constexpr (std::is_same_v<T, int8_t>) {
        return Int8;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Bool8;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return String16;
    } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
        return Int32Array;
    } else {
        static_assert(std::is_same_v<T, TableVector3>, "The table format has no such type");
        return Vector3;
    }
}

template <class T>
TableField Describe(const void* row, const T& member) {
    // The distance in bytes from the start of one blank row holds for all rows of that type, so
    // the sample row may be destroyed afterwards.
    const auto offset = reinterpret_cast<const std::byte*>(&member) - static_cast<const std::byte*>(row);
    TableField field{.type = TypeOf<T>(), .offset = static_cast<size_t>(offset)};
    if constexpr (NamedEnum<T>) field.members = &EnumTable::Of<T>();
    return field;
}

std::vector<TableField> WithNames(std::vector<TableField> fields, std::string_view nameList) {
    const auto names = Split(nameList, ',');
    // Names are matched by position: they must follow the order in which VisitFields passes the
    // members, and there must be at least as many of them.
    for (size_t i = 0; i < fields.size(); ++i) fields[i].name = Trim(names[i]);
    return fields;
}

template <class Row>
const std::vector<TableField>& FieldsOf() {
    // Built on the first call and then kept at one address. The CSV reader relies on this when it
    // stores and compares pointers to fields.
    static const std::vector<TableField> fields = [] {
        const Row row;
        Row::CheckFieldCount(row);
        const auto describeAll = [&](const auto&... members) { return std::vector{Describe(&row, members)...}; };
        return WithNames(row.VisitFields(describeAll), Row::FIELD_NAMES);
    }();
    return fields;
}

bool HasControlCharacter(std::string_view text) {
    // As a signed char, the bytes of non-ASCII UTF-8 letters would be negative and count as
    // control characters.
    return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; });
}

bool IsWebLink(std::string_view link) {
    return (link.starts_with("https://") || link.starts_with("http://")) && !HasControlCharacter(link);
}

bool LeavesAssetRoot(std::string_view key) {
    // Comparing whole steps refuses "a/../b" but lets "a..b" through.
    const auto steps = Split(key, '/');
    return key.starts_with('/') || key.find_first_of("\\:") != key.npos || HasControlCharacter(key) ||
           std::ranges::find(steps, "..") != steps.end();
}

// Downloaded rows are outside input, and these fields go to the system's link handler or become file names.
template <class Row>
std::string_view Disarm(Row&) {
    // Chosen for row types without an overload of their own; a non-template overload wins when
    // both match equally well.
    return {};
}

std::string_view Disarm(Table_Customer_Data& row) {
    if (!LeavesAssetRoot(row.Default)) return {};
    row.Default.clear();
    return "Default: the key leaves the asset folder";
}

std::string_view Disarm(Table_ThemeList_Data& row) {
    // Both fields are checked whatever the first check finds. If both are bad, both are emptied
    // but only the Url fault is returned.
    std::string_view fault;
    if (LeavesAssetRoot(row.Icon)) {
        row.Icon.clear();
        fault = "Icon: the key leaves the asset folder";
    }
    if (!row.Url.empty() && !IsWebLink(row.Url)) {
        row.Url.clear();
        fault = "Url: not an http or https link";
    }
    return fault;
}

}  // namespace

template <class Row>
const std::vector<TableField>& RowTable<Row>::Fields() const {
    return FieldsOf<Row>();
}

template <class Row>
size_t RowTable<Row>::RowCount() const {
    return _rows.size();
}

template <class Row>
const void* RowTable<Row>::RowAt(size_t position) const {
    return &_rows[position];
}

template <class Row>
void* RowTable<Row>::AddRow() {
    // Growing a deque at its end leaves existing elements in place, which keeps the pointers in
    // the maps valid. A vector would break them.
    return &_rows.emplace_back();
}

template <class Row>
std::string_view RowTable<Row>::DisarmLastRow() {
    return Disarm(_rows.back());
}

template <class Row>
const Row* KeyedTable<Row>::Find(int32_t index) const {
    // The map's values are pointers themselves, so TryGet gives a pointer to a pointer, or null on
    // a miss.
    const auto* row = mapTable.TryGet(index);
    return row ? *row : nullptr;
}

template <class Row>
const Row* KeyedTable<Row>::Require(int32_t index) const {
    const Row* row = Find(index);
    if (!row) Log::Error("Table {} has no row {}", this->Name(), index);
    return row;
}

template <class Row>
Table::Filing KeyedTable<Row>::FileLastRow() {
    const Row& row = this->_rows.back();
    // Index must be filled in by now. When it is already taken the earlier row stays, and the new
    // one is popped without the map ever pointing to it.
    if (mapTable.emplace(row.Index, &row).second) return Table::Filing::Filed;
    this->_rows.pop_back();
    return Table::Filing::RepeatedIndex;
}

// The template bodies are visible only in this file, so a row type that is not instantiated here
// fails to link where its table is used.
#define INSTANTIATE_ROWS(Name) template class RowTable<Table_##Name##_Data>;
#define INSTANTIATE_KEYS(Name) template class KeyedTable<Table_##Name##_Data>;
FOR_EACH_TABLE(INSTANTIATE_ROWS)
FOR_EACH_TABLE(INSTANTIATE_KEYS)
template class RowTable<Table_Merge2_Data>;
template class KeyedTable<Table_Merge2_Data>;

const Table_MergeRate::Levels* Table_MergeRate::Find(int32_t index) const {
    return mapTable.TryGet(index);
}

const Table_MergeRate_Data* Table_MergeRate::Find(int32_t index, int32_t level) const {
    const Levels* levels = Find(index);
    const auto* row = levels ? levels->TryGet(level) : nullptr;
    return row ? *row : nullptr;
}

Table::Filing Table_MergeRate::FileLastRow() {
    const Table_MergeRate_Data& row = _rows.back();
    // The outer lookup creates an empty Levels for a new Index. A level can repeat only where
    // Levels already has a row, so dropping the new row leaves no empty entry behind.
    if (mapTable[row.Index].emplace(row.Level, &row).second) return Filing::Filed;
    _rows.pop_back();
    return Filing::RepeatedLevel;
}

const Table_StageOrder::Orders* Table_StageOrder::Find(int32_t index) const {
    return mapTable.TryGet(index);
}

Table::Filing Table_StageOrder::FileLastRow() {
    // Nothing is refused here: rows with the same Index are appended, so each list keeps file
    // order.
    mapTable[_rows.back().Index].push_back(&_rows.back());
    return Filing::Filed;
}

bool Table_ForbiddenWord::Contains(std::string_view InWord) const {
    return _valueSet.contains(InWord);
}

Table::Filing Table_ForbiddenWord::FileLastRow() {
    const Filing filing = KeyedTable::FileLastRow();
    // The set holds views into the rows' texts. Adding one before filing could leave a view into a
    // popped row, and changing a filed Text would break the set. Blank entries are skipped, so an
    // empty word is not forbidden.
    if (filing == Filing::Filed && !_rows.back().Text.empty()) _valueSet.insert(_rows.back().Text);
    return filing;
}

const std::vector<TableField>& ConfigTable::Fields() const {
    return FieldsOf<Table_Config_Setting>();
}
