#include "activities/frame/ActivityFrame.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Named {
    std::string _id;
    int answered = 0; // position in the answer
};

std::vector<std::string> Ids(const std::vector<Named>& sets) {
    std::vector<std::string> ids;
    for (const Named& set : sets) ids.push_back(set._id + std::to_string(set.answered));
    return ids;
}

// The sets of the list are played in its order, whatever the order of the answer;
// a set it does not name is dropped, and sets of one id keep the answer's order.
TEST(ContentOrderTest, ListedSetsFollowTheListsOrder) {
    const struct {
        const char* name;
        std::vector<std::string> answer;
        std::vector<std::string> list;
        std::vector<std::string> played;
    } cases[] = {
        {"C, A, B", {"C", "A", "B"}, {"A", "B", "C"}, {"A1", "B2", "C0"}},
        {"B, C, A", {"B", "C", "A"}, {"A", "B", "C"}, {"A2", "B0", "C1"}},
        {"c, b, a against a, b, c", {"c", "b", "a"}, {"a", "b", "c"}, {"a2", "b1", "c0"}},
        {"an unlisted set", {"X", "B", "A"}, {"A", "B"}, {"A2", "B1"}},
        {"one id twice", {"B", "A", "B"}, {"A", "B"}, {"A1", "B0", "B2"}},
        {"nothing listed", {"A"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Named> sets;
        for (std::size_t i = 0; i < c.answer.size(); ++i) sets.push_back({c.answer[i], static_cast<int>(i)});
        EXPECT_EQ(Ids(ActivityFrame::SelectSets(sets, c.list)), c.played);
    }
}

// A position is drawn from all n candidates, the last one included; one candidate always gives 0.
TEST(ContentOrderTest, APositionIsDrawnFromEveryCandidate) {
    engine::Random::InitState(7);
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE(count);
        std::set<std::int32_t> drawn;
        for (int i = 0; i < 500; ++i) drawn.insert(ActivityFrame::DrawPosition(count));
        std::set<std::int32_t> all{0};
        for (std::int32_t p = 1; p < static_cast<std::int32_t>(count); ++p) all.insert(p);
        EXPECT_EQ(drawn, all);
    }
}

} // namespace
