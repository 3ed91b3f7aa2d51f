/*
 * Compares the parts drawn in one frame with those of the next and checks which areas have to be
 * drawn again. A table of small scenes gives the parts before, the parts now and the expected
 * areas, in order. A separate test covers the limit on how many areas are kept apart.
 */
#include "engine/render/DrawnParts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A plain rectangle, from x0, y0 up to x1, y1, with the comparison and printing that the test's
// messages need. Results are copied into it before they are compared.
struct Area {
    int32_t x0, y0, x1, y1;
    bool operator==(const Area&) const = default;
};

void PrintTo(const Area& a, std::ostream* os) {
    *os << "(" << a.x0 << "," << a.y0 << "," << a.x1 << "," << a.y1 << ")";
}

// The key stands for how a part looks: the same area with another key counts as changed, as in the
// recoloured case.
DrawnPart Part(Area a, uint64_t key) { return {{a.x0, a.y0, a.x1, a.y1}, key}; }

struct ChangeCase {
    std::string name;
    std::vector<DrawnPart> before;
    std::vector<DrawnPart> now;
    std::vector<Area> redrawn;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// The back fills the 800 × 600 frame, the label lies inside the card, and the other part touches
// neither, so the scenes can tell joined areas from separate ones.
const DrawnPart kBack = Part({0, 0, 800, 600}, 1);
const DrawnPart kCard = Part({100, 100, 200, 180}, 2);
const DrawnPart kLabel = Part({120, 130, 180, 150}, 3);
const DrawnPart kOther = Part({500, 300, 560, 340}, 4);

class ChangedAreasTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedAreasTest, AreTheAreasOfWhatChangedWhereItWasAndIs) {
    const ChangeCase& c = GetParam();
    std::vector<Area> got;
    for (const ClipArea& a : ChangedAreas(c.before, c.now, {0, 0, 800, 600})) got.push_back({a.x0, a.y0, a.x1, a.y1});
    EXPECT_EQ(got, c.redrawn);
}

// Areas that overlap become one: a card going from x 100..200 to 150..250 gives 100..250, which
// also holds its label at both places. A card that lands clear of its old place gives two areas.
// Areas are cut to the frame, so a part at 780..850 × 590..650 gives 780..800 × 590..600, and one
// wholly outside gives none. The case names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedAreasTest,
    testing::Values(
        ChangeCase{"Unchanged", {kBack, kCard, kLabel, kOther}, {kBack, kCard, kLabel, kOther}, {}},
        ChangeCase{"Moved",
                   {kBack, kCard, kOther},
                   {kBack, Part({300, 100, 400, 180}, 2), kOther},
                   {{100, 100, 200, 180}, {300, 100, 400, 180}}},
        // The label inside the card joins its area; so does an overlapping new place.
        ChangeCase{"MovedWithItsLabelABitAside",
                   {kBack, kCard, kLabel},
                   {kBack, Part({150, 100, 250, 180}, 2), Part({170, 130, 230, 150}, 3)},
                   {{100, 100, 250, 180}}},
        ChangeCase{"Recoloured",
                   {kBack, kCard, kOther},
                   {kBack, Part({100, 100, 200, 180}, 9), kOther},
                   {{100, 100, 200, 180}}},
        ChangeCase{"Added", {kBack, kCard}, {kBack, kCard, kOther}, {{500, 300, 560, 340}}},
        ChangeCase{"Removed", {kBack, kCard, kOther}, {kBack, kOther}, {{100, 100, 200, 180}}},
        ChangeCase{"TwoAlikeOneGone", {kBack, kOther, kOther}, {kBack, kOther}, {{500, 300, 560, 340}}},
        // Parts that stay but swap their order are drawn again everywhere.
        ChangeCase{"Reordered", {kBack, kCard, kOther}, {kBack, kOther, kCard}, {{0, 0, 800, 600}}},
        // The parts at the ends stay one for one; one like them added between puts
        // them in another order too.
        ChangeCase{
            "AddedBetweenLikeOneAtAnEnd", {kBack, kCard, kOther}, {kBack, kOther, kCard, kOther}, {{0, 0, 800, 600}}},
        ChangeCase{"GoneFromBetweenPartsLikeIt",
                   {kBack, kOther, kCard, kOther},
                   {kBack, kOther, kOther},
                   {{100, 100, 200, 180}}},
        ChangeCase{"OffTheFrame", {kBack}, {kBack, Part({900, 700, 950, 750}, 5)}, {}},
        ChangeCase{"PartlyOffTheFrame", {kBack}, {kBack, Part({780, 590, 850, 650}, 5)}, {{780, 590, 800, 600}}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(ChangedAreas, BeyondEightAreasTheOneAroundThemIsDrawn) {
    // Spots 10 wide stand 50 apart, so they never touch, and no two areas are joined for
    // overlapping.
    auto spots = [](int n, uint64_t key) {
        std::vector<DrawnPart> parts;
        for (int i = 0; i < n; ++i) parts.push_back(Part({i * 50, 0, i * 50 + 10, 10}, key));
        return parts;
    };
    // Each spot recoloured where it was: one area each.
    EXPECT_EQ(ChangedAreas(spots(8, 1), spots(8, 2), {0, 0, 800, 600}).size(), 8u);
    // The ninth spot starts at 8 * 50 = 400 and ends at 410, so the one area around them all is
    // 0..410 × 0..10.
    const auto joined = ChangedAreas(spots(9, 1), spots(9, 2), {0, 0, 800, 600});
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ((Area{joined[0].x0, joined[0].y0, joined[0].x1, joined[0].y1}), (Area{0, 0, 410, 10}));
}

} // namespace
