#pragma once

#include <vector>

#include "data/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// The walks over a table that TableUtil's queries are made of. All go in file order.

template <class Row, class Test>
const Row* FirstRow(const RowTable<Row>* table, Test test) {
    for (const Row& row : table->Rows()) {
        if (test(row)) return &row;
    }
    return nullptr;
}

template <class Row, class Test>
std::vector<const Row*> RowsWhere(const RowTable<Row>* table, Test test) {
    std::vector<const Row*> rows;
    for (const Row& row : table->Rows()) {
        if (test(row)) rows.push_back(&row);
    }
    return rows;
}

template <class Row, class Field>
std::vector<Field> Column(const std::vector<const Row*>& rows, Field Row::* field) {
    std::vector<Field> values;
    for (const Row* row : rows) values.push_back(row->*field);
    return values;
}

// The matching rows by one of their fields. A repeat is the table's fault, and there is no telling which row is meant.
template <class Row, class Key, class Test>
OrderedMap<int, const Row*> RowsByKey(const RowTable<Row>* table, Key Row::* key, Test test) {
    OrderedMap<int, const Row*> rows;
    for (const Row* row : RowsWhere(table, test)) {
        if (rows.emplace(row->*key, row).second) continue;
        Log::Error("Table {}: row {} repeats the key {}", table->Name(), row->Index, row->*key);
        return {};
    }
    return rows;
}

// So many different entries, in the order drawn. The pool must hold at least that many.
template <class T>
std::vector<T> DrawFrom(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count) {
        const auto entry = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(*entry);
        pool.erase(entry);
    }
    return drawn;
}
