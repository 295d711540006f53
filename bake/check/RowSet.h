#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

class Table;
class TableCheck;

// Some rows of one table, in file order, and the words in which rules about them are written:
//
//     check.Rows("Continue").Refer("ShopId", check.Rows("Shop", "BuyType=IAD|Gem"));
//     check.Rows("Upgrade").CountUp("Sort", 0, "Theme Group").Rise("Value1", "Theme Group");
//
// Conditions are those of RowCondition, and lists of fields are separated by spaces. `per` names the fields whose
// values split the rows into groups that a rule then takes one at a time. A broken rule adds a finding and the chain
// goes on.
class RowSet {
public:
    RowSet(TableCheck& check, const Table& table);

    // Choosing rows.
    RowSet Where(std::string_view conditions) const;
    RowSet In(std::string_view field, const RowSet& others, std::string_view theirField = "Index") const;
    RowSet NotIn(std::string_view field, const RowSet& others, std::string_view theirField = "Index") const;
    RowSet First(std::string_view per = {}) const;
    RowSet Last(std::string_view per = {}) const;

    size_t Size() const { return _rows.size(); }
    std::vector<std::string> Values(std::string_view field) const;

    // Rules about each row.
    const RowSet& Must(std::string_view conditions) const;
    const RowSet& Refer(std::string_view fields, const RowSet& targets, std::string_view theirField = "Index") const;
    const RowSet& Satisfy(std::string_view fields, const std::function<bool(const std::string&)>& test,
                          std::string_view problem) const;

    // Rules about the rows together.
    const RowSet& Exist() const;
    const RowSet& Include(std::string_view field, const std::vector<std::string>& values) const;
    const RowSet& Unique(std::string_view fields) const;
    const RowSet& Agree(std::string_view fields, std::string_view per = {}) const;
    const RowSet& CountUp(std::string_view field, int first, std::string_view per = {}) const;
    const RowSet& Rise(std::string_view field, std::string_view per = {}) const;
    const RowSet& NeverFall(std::string_view field, std::string_view per = {}) const;
    // No group has more than `count` rows, for `count` things that `room` names ("cells in this screen"). The first row
    // beyond is blamed in the last field of `per`, or in its Index.
    const RowSet& AtMost(size_t count, std::string_view per, std::string_view room) const;

    template <NamedEnum E>
    const RowSet& IncludeEvery(std::string_view field, E from = {}) const {
        std::vector<std::string> names;
        for (const E value : EnumValues<E>()) {
            if (value >= from) names.push_back(EnumName(value));
        }
        return Include(field, names);
    }

private:
    using Rows = std::vector<const void*>;

    RowSet Keep(const std::function<bool(const void*)>& test, std::string_view description) const;
    RowSet Join(std::string_view field, const RowSet& others, std::string_view theirField, bool isIn) const;
    std::string Text(const void* row, std::string_view fields) const;
    std::vector<Rows> Groups(std::string_view per) const;
    const RowSet& Order(std::string_view field, std::string_view per, bool mayRepeat) const;
    void Fail(const void* row, std::string_view field, std::string_view problem) const;

    // " (rows with Type=Chat)", or nothing for a whole table.
    std::string Scope() const;

    TableCheck* _check;
    const Table* _table;
    Rows _rows;
    std::string _description;
};
