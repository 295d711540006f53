/*
 * Checks that entries keep their insertion order and that lookups follow them through copies and
 * moves.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

namespace {

using Map = OrderedMap<std::string, int>;

TEST(OrderedMap, KeepsPlacesThroughOverwritingReplacingAndErasing) {
    Map map{{"c", 1}, {"a", 2}, {"b", 3}};
    map["c"] = 4;
    EXPECT_FALSE(map.emplace("b", 9).second);
    EXPECT_FALSE(map.Replace("a", "b", 9));
    EXPECT_FALSE(map.Replace("missing", "y", 9));
    EXPECT_TRUE(map.Replace("a", "z", 5));
    EXPECT_EQ(map, (Map{{"c", 4}, {"z", 5}, {"b", 3}}));
    EXPECT_EQ(map.TryGet("a"), nullptr);

    // The key passed in belongs to the entry being erased. Adding `c` again then puts it last.
    map.erase(map.begin()->first);
    map["c"] = 6;
    EXPECT_EQ(map, (Map{{"z", 5}, {"b", 3}, {"c", 6}}));
}

TEST(OrderedMap, ACopyLooksUpItsOwnEntries) {
    Map original{{"a", 1}};
    Map copy;
    copy = original;
    copy.at("a") = 2;
    EXPECT_EQ(original.at("a"), 1);
    Map moved = std::move(copy);
    // Lookup and iteration must reach the same entry after a move.
    EXPECT_EQ(&moved.at("a"), &moved.begin()->second);
}

}  // namespace
