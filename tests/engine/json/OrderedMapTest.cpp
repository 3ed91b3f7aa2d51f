/*
 * Checks a map that lists its entries in insertion order and still finds them by key. Keys
 * flattens a map into one string, so order and values are compared together.
 */
#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Map = engine::OrderedMap<std::string, int>;

std::string Keys(const Map& map) {
    std::string keys;
    for (const auto& [key, value] : map) keys += key + "=" + std::to_string(value) + " ";
    return keys;
}

TEST(OrderedMap, EnumeratesInInsertionOrderThroughAssignmentsAndErasures) {
    Map map{{"c", 1}, {"a", 2}};
    map["b"] = 3;
    // Assigning to an existing key keeps its place, and try_emplace keeps its value too.
    map.insert_or_assign("c", 4);
    EXPECT_FALSE(map.try_emplace("a", 9).second);
    EXPECT_EQ(Keys(map), "c=4 a=2 b=3 ");

    EXPECT_EQ(map.erase("c"), 1u);
    EXPECT_EQ(map.erase("c"), 0u);
    // An erased key that returns goes to the end.
    map["c"] = 5;
    EXPECT_EQ(Keys(map), "a=2 b=3 c=5 ");
    // Lookups still land on the right entries after the erase moved them.
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_EQ(map.find("b")->second, 3);
    EXPECT_EQ(map.at("c"), 5);
    EXPECT_FALSE(map.contains("z"));
    EXPECT_EQ(map.find("z"), map.end());
    EXPECT_THROW(map.at("z"), std::out_of_range);
}

TEST(OrderedMap, EqualityFollowsOrder) {
    EXPECT_EQ((Map{{"a", 1}, {"b", 2}}), (Map{{"a", 1}, {"b", 2}}));
    EXPECT_NE((Map{{"a", 1}, {"b", 2}}), (Map{{"b", 2}, {"a", 1}}));
}

} // namespace
