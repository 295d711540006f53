#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/tables/Records.h"
#include "engine/core/OrderedMap.h"

struct TableField;

// A table as the reader, the writer and the CSV parser see it: a name, a list of fields, and rows of no known type.
// Only loading changes a table. Its rows keep their addresses, so the game may hold and compare row pointers.
//
// The templates below are instantiated once, in Table.cpp, to keep this header cheap.
class Table {
public:
    enum class Filing { Filed, RepeatedIndex, RepeatedLevel };

    explicit Table(std::string_view name) : _name(name) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    std::string_view Name() const { return _name; }
    virtual bool IsSingleRecord() const { return false; }
    virtual const std::vector<TableField>& Fields() const = 0;
    virtual size_t RowCount() const = 0;
    virtual const void* RowAt(size_t position) const = 0;

    // To load a row: take a blank one, fill its fields, disarm it and file it. A row that cannot be filed is dropped.
    virtual void* AddRow() = 0;
    // Empties the last row's links and asset keys that are unsafe to follow, and says what was wrong, if anything.
    virtual std::string_view DisarmLastRow() { return {}; }
    virtual Filing FileLastRow() = 0;

private:
    std::string_view _name;
};

// What the tables of many rows share.
template <class Row>
class RowTable : public Table {
public:
    using Table::Table;

    // In file order, which decides every "first match" of the game.
    const std::deque<Row>& Rows() const { return _rows; }

    const std::vector<TableField>& Fields() const override;
    size_t RowCount() const override;
    const void* RowAt(size_t position) const override;
    void* AddRow() override;
    std::string_view DisarmLastRow() override;

protected:
    std::deque<Row> _rows;
};

// The usual table: one row per `Index`.
template <class Row>
class KeyedTable : public RowTable<Row> {
public:
    using RowTable<Row>::RowTable;

    // Null when there is no such row.
    const Row* Find(int32_t index) const;

    // For a row that must exist: as Find, but a miss is also a logged error.
    const Row* Require(int32_t index) const;

    Table::Filing FileLastRow() override;

    OrderedMap<int32_t, const Row*> mapTable;
};

// Spawn weights, by rate step and then by level.
class Table_MergeRate : public RowTable<Table_MergeRate_Data> {
public:
    using Levels = OrderedMap<int32_t, const Table_MergeRate_Data*>;
    using RowTable::RowTable;

    const Levels* Find(int32_t index) const;
    const Table_MergeRate_Data* Find(int32_t index, int32_t level) const;

    Filing FileLastRow() override;

    OrderedMap<int32_t, Levels> mapTable;
};

// Order lists: all the rows of one `Index` form a list.
class Table_StageOrder : public RowTable<Table_StageOrder_Data> {
public:
    using Orders = std::vector<const Table_StageOrder_Data*>;
    using RowTable::RowTable;

    const Orders* Find(int32_t index) const;

    Filing FileLastRow() override;

    OrderedMap<int32_t, Orders> mapTable;
};

// The nicknames that may not be taken.
class Table_ForbiddenWord : public KeyedTable<Table_ForbiddenWord_Data> {
public:
    using KeyedTable::KeyedTable;

    // Whole texts only, and case matters.
    bool Contains(std::string_view InWord) const;

    Filing FileLastRow() override;

private:
    std::unordered_set<std::string_view> _valueSet;
};

// Lets the configuration record be loaded and written like any table.
class ConfigTable : public Table {
public:
    explicit ConfigTable(Table_Config_Setting& record) : Table("Config_Setting"), _record(record) {}

    bool IsSingleRecord() const override { return true; }
    const std::vector<TableField>& Fields() const override;
    size_t RowCount() const override { return 1; }
    const void* RowAt(size_t) const override { return &_record; }
    void* AddRow() override { return &_record; }
    Filing FileLastRow() override { return Filing::Filed; }

private:
    Table_Config_Setting& _record;
};
