/*
 * Selects rows of one table and tests rules on them, reporting each breach to the TableCheck the
 * set came from. Selecting methods go through Keep, which copies the set, drops rows and extends
 * the description. Rule methods leave the set as it is and return it, so selections and rules can
 * be chained. Rules that look at rows together split them with Groups first. Fail and Exist put
 * the gathered description into the finding, so a reader sees which selection the rule was about.
 */
#include "bake/check/RowSet.h"

#include <algorithm>
#include <map>
#include <set>

#include "bake/check/RowCondition.h"
#include "bake/check/TableCheck.h"
#include "engine/core/Strings.h"

RowSet::RowSet(TableCheck& check, const Table& table) : _check(&check), _table(&table) {
    for (size_t position = 0; position < table.RowCount(); ++position) _rows.push_back(table.RowAt(position));
}

// The conditions are parsed once, then every one must hold for a row to stay. Their text also
// becomes part of the description, so it turns up word for word in later findings.
RowSet RowSet::Where(std::string_view conditions) const {
    const auto parsed = RowCondition::ParseAll(*_table, conditions);
    return Keep(
        [&](const void* row) { return std::ranges::all_of(parsed, [&](auto& each) { return each.Holds(row); }); },
        conditions);
}

// Keeps the rows whose field value occurs among the others' values. With no others nothing is
// kept, whereas NotIn then keeps everything.
RowSet RowSet::In(std::string_view field, const RowSet& others, std::string_view theirField) const {
    return Join(field, others, theirField, true);
}

RowSet RowSet::NotIn(std::string_view field, const RowSet& others, std::string_view theirField) const {
    return Join(field, others, theirField, false);
}

// Keeps the first row of each group, or of the whole set when `per` is empty. Order matters in a
// chain: First("GroupId").Where("Type=Heart") keeps groups that start with a Heart row, while the
// reverse finds the first Heart row of any group that has one.
RowSet RowSet::First(std::string_view per) const {
    std::set<const void*> firsts;
    for (const Rows& group : Groups(per)) firsts.insert(group.front());
    return Keep([&](const void* row) { return firsts.contains(row); }, "first place");
}

RowSet RowSet::Last(std::string_view per) const {
    std::set<const void*> lasts;
    for (const Rows& group : Groups(per)) lasts.insert(group.back());
    return Keep([&](const void* row) { return lasts.contains(row); }, "last place");
}

std::vector<std::string> RowSet::Values(std::string_view field) const {
    const TableField& column = FieldNamed(*_table, field);
    std::vector<std::string> values;
    for (const void* row : _rows) values.push_back(CellText(column, row));
    return values;
}

// A row that breaks two conditions gets two findings, and an empty set passes, so a rule that
// needs rows must also call Exist or Include. The result refers to this set: a caller that keeps
// it beyond the statement needs a copy, since a chain often starts from a temporary.
const RowSet& RowSet::Must(std::string_view conditions) const {
    for (const RowCondition& condition : RowCondition::ParseAll(*_table, conditions)) {
        for (const void* row : _rows) {
            if (!condition.Holds(row)) Fail(row, condition.Field().name, "must " + condition.Wording());
        }
    }
    return *this;
}

// Values are compared as the CSV spells them. When no target is left, every row fails.
const RowSet& RowSet::Refer(std::string_view fields, const RowSet& targets, std::string_view theirField) const {
    const std::vector<std::string> values = targets.Values(theirField);
    const std::set<std::string> known(values.begin(), values.end());
    return Satisfy(
        fields, [&](const std::string& value) { return known.contains(value); },
        fmt::format("is not the {} of any {} row{}{}", theirField, targets._table->Name(),
                    targets._description.empty() ? "" : " with ", targets._description));
}

const RowSet& RowSet::Satisfy(std::string_view fields, const std::function<bool(const std::string&)>& test,
                              std::string_view problem) const {
    for (const std::string_view field : SplitWords(fields)) {
        const TableField& column = FieldNamed(*_table, field);
        for (const void* row : _rows) {
            if (!test(CellText(column, row))) Fail(row, field, problem);
        }
    }
    return *this;
}

const RowSet& RowSet::Exist() const {
    if (_rows.empty())
        _check->FailTable(*_table, "needs a row" + (_description.empty() ? "" : " with " + _description));
    return *this;
}

// Each value is looked for on its own, so every missing one gets a separate finding against the
// table.
const RowSet& RowSet::Include(std::string_view field, const std::vector<std::string>& values) const {
    for (const std::string& value : values) Where(fmt::format("{}={}", field, value)).Exist();
    return *this;
}

// Several fields count as one combined key. The first row with a key is accepted and each later
// one is blamed, in the last field named: three equal rows give two findings.
const RowSet& RowSet::Unique(std::string_view fields) const {
    for (const Rows& group : Groups(fields)) {
        for (size_t i = 1; i < group.size(); ++i) {
            Fail(group[i], SplitWords(fields).back(), fmt::format("repeats an earlier row's {}", fields));
        }
    }
    return *this;
}

const RowSet& RowSet::Agree(std::string_view fields, std::string_view per) const {
    for (const Rows& group : Groups(per)) {
        for (const std::string_view field : SplitWords(fields)) {
            const std::string first = Text(group.front(), field);
            for (const void* row : group) {
                if (Text(row, field) != first) Fail(row, field, fmt::format("must be {} like the rows before", first));
            }
        }
    }
    return *this;
}

const RowSet& RowSet::CountUp(std::string_view field, int first, std::string_view per) const {
    for (const Rows& group : Groups(per)) {
        int expected = first;
        for (const void* row : group) {
            // The increment happens whether or not the number matches, so the message has to take
            // one off again. Counting from 1 over 1, 2, 4, the third row is compared with 3,
            // `expected` becomes 4, and the finding says "must be 3".
            if (ParseInt(Text(row, field)) == expected++) continue;
            // One gap shifts every later row, so the first is enough.
            Fail(row, field, fmt::format("must be {}, counting up from {}", expected - 1, first));
            break;
        }
    }
    return *this;
}

const RowSet& RowSet::Rise(std::string_view field, std::string_view per) const {
    return Order(field, per, false);
}

const RowSet& RowSet::NeverFall(std::string_view field, std::string_view per) const {
    return Order(field, per, true);
}

// Each row is compared with its direct neighbour, not with the highest value so far. In 5, 3, 4
// only the 3 is blamed, because 4 is above 3 again.
const RowSet& RowSet::Order(std::string_view field, std::string_view per, bool mayRepeat) const {
    for (const Rows& group : Groups(per)) {
        for (size_t i = 1; i < group.size(); ++i) {
            const std::string before = Text(group[i - 1], field);
            const auto previous = ParseFloat(before);
            const auto current = ParseFloat(Text(group[i], field));
            if (current > previous || (mayRepeat && current == previous)) continue;
            Fail(group[i], field, fmt::format("must be {} the {} before it", mayRepeat ? "at least" : "above", before));
        }
    }
    return *this;
}

const RowSet& RowSet::AtMost(size_t count, std::string_view per, std::string_view room) const {
    const std::vector<std::string_view> fields = SplitWords(per);
    for (const Rows& group : Groups(per)) {
        if (group.size() <= count) continue;
        // Counted from zero, group[count] is the first row too many, and the size test above
        // ensures that it exists. A group gets one finding however far it goes over.
        Fail(group[count], fields.empty() ? "Index" : fields.back(),
             fmt::format("has {} rows, for {} {}", group.size(), count, room));
    }
    return *this;
}

RowSet RowSet::Keep(const std::function<bool(const void*)>& test, std::string_view description) const {
    RowSet kept = *this;
    std::erase_if(kept._rows, std::not_fn(test));
    // The comma appears only between two descriptions, so an empty one leaves no trace:
    // "Type=Food" followed by First gives "Type=Food, first place".
    if (!kept._description.empty() && !description.empty()) kept._description += ", ";
    kept._description += description;
    return kept;
}

RowSet RowSet::Join(std::string_view field, const RowSet& others, std::string_view theirField, bool isIn) const {
    const TableField& column = FieldNamed(*_table, field);
    const std::vector<std::string> values = others.Values(theirField);
    return Keep(
        [&](const void* row) { return (std::ranges::count(values, CellText(column, row)) > 0) == isIn; },
        fmt::format("{} {} {}.{}{}", field, isIn ? "in" : "not in", others._table->Name(), theirField, others.Scope()));
}

// The values joined by commas, which serve as the key of a group. Without fields the text is empty
// for every row, which is how an empty `per` makes one group of the whole set.
std::string RowSet::Text(const void* row, std::string_view fields) const {
    std::string text;
    for (const std::string_view field : SplitWords(fields)) {
        text += (text.empty() ? "" : ",") + CellText(FieldNamed(*_table, field), row);
    }
    return text;
}

std::vector<RowSet::Rows> RowSet::Groups(std::string_view per) const {
    std::map<std::string, size_t> positions;
    std::vector<Rows> groups;
    for (const void* row : _rows) {
        // The size before the new group is added is the index that group will get; for a known key
        // emplace changes nothing and returns the old index. Rows of a group need not be adjacent:
        // keys A, B, A give the groups {1st, 3rd} and {2nd}, each in file order.
        const auto [position, isNew] = positions.emplace(Text(row, per), groups.size());
        if (isNew) groups.emplace_back();
        groups[position->second].push_back(row);
    }
    return groups;
}

void RowSet::Fail(const void* row, std::string_view field, std::string_view problem) const {
    _check->FailCell(*_table, row, FieldNamed(*_table, field), fmt::format("{}{}", problem, Scope()));
}

std::string RowSet::Scope() const {
    return _description.empty() ? "" : fmt::format(" (rows with {})", _description);
}
