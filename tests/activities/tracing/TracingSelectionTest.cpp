#include "activities/tracing/tracing/TracingGameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<RawTracingAphabet> Blueprints(const std::vector<std::string>& ids) {
    std::vector<RawTracingAphabet> blueprints;
    for (const std::string& id : ids) blueprints.emplace_back()._id = id;
    return blueprints;
}

std::vector<std::string> Ids(const std::vector<RawTracingAphabet>& taken) {
    std::vector<std::string> ids;
    for (const auto& blueprint : taken) ids.push_back(blueprint._id);
    return ids;
}

struct SelectionCase {
    std::vector<std::string> blueprints;
    std::vector<std::string> wanted;
    std::vector<std::string> taken;
};

// The letters follow sub_id_list by repeated scans of the blueprints, at most
// one pass more than there are blueprints, and the first unknown id ends them.
TEST(TracingSelectionTest, FollowsTheListByRepeatedScans) {
    const SelectionCase cases[] = {
        {{"A", "B"}, {"B", "A"}, {"B", "A"}},      {{"A", "B"}, {"A", "X", "B"}, {"A"}},
        {{"A"}, {"A", "A", "A", "A"}, {"A", "A"}}, {{"A", "B"}, {"A", "A", "A", "A"}, {"A", "A", "A"}},
        {{"A", "B", "C"}, {}, {"A", "B", "C"}},    {{"A", "B"}, {"X"}, {}},
    };
    for (const SelectionCase& c : cases)
        EXPECT_EQ(Ids(TracingContent::Select(Blueprints(c.blueprints), c.wanted)), c.taken)
            << ::testing::PrintToString(c.wanted);
}

// Coordinates are decimal texts with a point whatever the locale; anything
// else, and strokes the game cannot trace, are faults of the content.
TEST(TracingSelectionTest, ReadsDotsAndNamesFaults) {
    const auto letter = [](const std::string& lines) {
        TracingGameData data;
        data.Word = "a";
        data.lineDot = lines;
        return data;
    };
    const auto strokes = TracingContent::ParseLineDot(R"([[{"X":"-1.25","Y":"0.5"},{"X":"3","Y":"2e0"}]])");
    ASSERT_TRUE(strokes);
    EXPECT_FLOAT_EQ((*strokes)[0][0].x, -1.25f);
    EXPECT_FLOAT_EQ((*strokes)[0][1].y, 2.0f);
    const std::pair<std::string, std::string> faults[] = {
        {R"([[{"X":"0","Y":"0"},{"X":"1","Y":"0"}]])", ""},
        {R"([])", "The letter \"a\" has no strokes"},
        {R"([[{"X":"0","Y":"0"}]])", "A stroke of \"a\" has fewer than two dots"},
        {R"([[{"X":"0","Y":"0"},{"X":"1,5","Y":"0"}]])", "A dot of \"a\" is not a number"},
        {R"([[{"X":"0","Y":"0"},{"X":"NaN","Y":"0"}]])", "A dot of \"a\" is not a number"},
        {R"([[{"X":0,"Y":0},{"X":"1","Y":"0"}]])", "A dot of \"a\" is not a number"},
    };
    for (const auto& [lines, fault] : faults) EXPECT_EQ(TracingContent::Fault(letter(lines)), fault) << lines;
}

} // namespace
