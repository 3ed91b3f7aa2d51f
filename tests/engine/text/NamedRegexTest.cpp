/*
 * Checks a regex wrapper that adds named groups to the ECMAScript syntax of std::regex. Named
 * groups are rewritten as numbered captures, and a table maps a name to its numbers, so one name
 * may stand for several alternatives. A CSV cell pattern exercises this with three groups named x.
 */
#include <gtest/gtest.h>

#include "engine/text/NamedRegex.h"

using namespace engine;

namespace {

// Cells of a CSV line: an empty cell before a separator, a quoted cell, or a bare run.
const char* kCsvCell = R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re";

std::vector<std::string> Cells(const std::string& line) {
    static const NamedRegex regex(kCsvCell, true);
    std::vector<std::string> cells;
    for (const NamedMatch& match : regex.Matches(line)) cells.push_back(match.Group("x").value_or("<none>"));
    return cells;
}

TEST(NamedRegexTest, CsvCells) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Cells("key,Hello world,42"), (V{"key", "Hello world", "42"}));
    EXPECT_EQ(Cells("a,,b"), (V{"a", "", "b"}));
    // The first cell takes its comma with it, and the empty alternative needs a separator ahead,
    // so nothing matches at the end of the line.
    EXPECT_EQ(Cells("a,"), (V{"a"}));
    EXPECT_EQ(Cells("a\r"), (V{"a", ""}));
    EXPECT_EQ(Cells(R"re(k,"x, ""quoted"" y",z)re"), (V{"k", R"re(x, ""quoted"" y)re", "z"}));
    // The quoted alternative needs at least one character between the quotes, so the bare run
    // matches instead and keeps both quotes.
    EXPECT_EQ(Cells(R"re(k,"",z)re"), (V{"k", "\"\"", "z"}));
}

TEST(NamedRegexTest, RewritesNamedAndUnnamedGroups) {
    NamedRegex explicitOnly(kCsvCell, true);
    EXPECT_EQ(explicitOnly.EcmaPattern(), R"re((?:(?:((?=[,\r\n]+))|"((?:[^"]|"")+)"|([^,\r\n]+)),?))re");
    ASSERT_EQ(explicitOnly.Names().size(), 1u);
    EXPECT_EQ(explicitOnly.Names()[0].second, (std::vector<size_t>{1, 2, 3}));

    // The class [(?<] holds the characters that open a named group, and the rewrite must leave
    // them alone. Without the explicit flag the unnamed group still captures, as group 1.
    NamedRegex dated(R"((\d+)-(?<month>\d\d)[(?<]-(?<day>\d\d))");
    auto match = dated.Match("on 2024-05(-01!");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Value(), "2024-05(-01");
    EXPECT_EQ(match->Position(), 3u);
    EXPECT_EQ(match->Group(1), "2024");
    EXPECT_EQ(match->Group("month"), "05");
    EXPECT_EQ(match->Group("day"), "01");
    EXPECT_FALSE(match->Group("year"));
    EXPECT_FALSE(match->Group(9));
    EXPECT_FALSE(dated.Match("no date"));

    NamedRegex places(R"(\{\d\})");
    EXPECT_EQ(places.Matches("{0} - {1} {x}").size(), 2u);
    EXPECT_THROW(NamedRegex("(?<open"), std::regex_error);
}

} // namespace
