#pragma once

#include <string_view>

#include "bake/check/RowSet.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSet.h"

class Findings;
class TableCsv;
struct BakedTables;

// A set of tables under examination. Rules pick rows from it and report through it, and it gives each finding its file,
// line and field: "assets/tables/Stage.csv:14: OrderId 20113 is not the Index of any StageOrder row".
class TableCheck {
public:
    TableCheck(const BakedTables& baked, Findings& findings);

    const TableSet& Tables() const { return _tables; }
    Findings& Report() { return _findings; }

    // The rows of a table that meet the conditions (see RowCondition).
    RowSet Rows(std::string_view table, std::string_view conditions = {});

    // For a rule that is easier said in code. `field` must be a member of a row of these tables, not a copy.
    template <class Value>
    bool Expect(bool holds, const Value& field, std::string_view problem) {
        if (!holds) FailAt(&field, problem);
        return holds;
    }

    void FailCell(const Table& table, const void* row, const TableField& field, std::string_view problem);
    void FailTable(const Table& table, std::string_view problem);

private:
    void FailAt(const void* address, std::string_view problem);

    TableSet& _tables;
    const TableCsv& _csv;
    Findings& _findings;
};
