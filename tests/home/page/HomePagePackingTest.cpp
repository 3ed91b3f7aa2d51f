#include "home/page/HomePagePanel.h"
#include "tests/support/LogCapture.h"

#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using F = HCellFormat;

// Cells named c0, c1, … with the given formats.
std::vector<HomeCellData> Cells(const std::vector<F>& formats) {
    std::vector<HomeCellData> cells;
    for (F format : formats) {
        HomeCellData cell;
        cell._id = "c" + std::to_string(cells.size());
        cell.format = format;
        cells.push_back(cell);
    }
    return cells;
}

std::vector<std::vector<F>> Shapes(const std::vector<GroupData>& pages) {
    std::vector<std::vector<F>> shapes;
    for (const GroupData& page : pages) {
        shapes.emplace_back();
        for (const HomeCellData& cell : page.cellsData) shapes.back().push_back(cell.format);
    }
    return shapes;
}

// The cell ids of a nested page, a wrapper written as its ids in brackets.
std::string Nested(const std::vector<HomeCellData>& cells) {
    std::string out;
    for (const HomeCellData& cell : cells) {
        if (!out.empty()) out += " ";
        out += cell.subCellData.empty() ? cell._id : "[" + Nested(cell.subCellData) + "]";
    }
    return out;
}

constexpr F A = F::Cell1x1, W = F::Cell2x1, T = F::Cell1x2, B = F::Cell2x2;

struct PackCase {
    std::vector<F> cells;
    std::vector<std::vector<F>> pages;
};

TEST(HomePagePackingTest, CellsPackInOrderIntoEveryPageShape) {
    const std::vector<PackCase> cases{
        {{}, {{}}},
        {{A, A, A, A, A}, {{A, A, A, A}, {A}}},
        {{A, A, A}, {{A, A, A}}},
        {{A, A}, {{A, A}}},
        {{W, A, W, W, W, A, A}, {{W, A}, {W, W}, {W, A, A}}},
        {{T, A, T, T, T, A, A}, {{T, A}, {T, T}, {T, A, A}}},
        {{A, A, W, A, W, A, T}, {{A, A, W}, {A, W}, {A, T}}},
        {{B, W, W, T, A, A}, {{B}, {W, W}, {T, A, A}}},
        {{A, B}, {{A}, {B}}},
        // A tall cell ends a page of two small ones, a small one a page of two tall ones,
        // a wide one a page of three small ones.
        {{A, A, T, T, A, A, A, W}, {{A, A}, {T, T}, {A, A, A}, {W}}},
        // A page of a wide and a small cell takes a small one but not a wide one.
        {{W, A, W, T, W}, {{W, A}, {W}, {T}, {W}}},
    };
    for (const PackCase& c : cases)
        EXPECT_EQ(Shapes(HomePagePanel::CalculateGroupData(Cells(c.cells))), c.pages) << ::testing::PrintToString(c.cells);
}

TEST(HomePagePackingTest, ACellThatCannotBeShownIsLoggedAndLeftOut) {
    testing_support::LogCapture log;
    std::vector<HomeCellData> cells = Cells({A, A, A, A});
    cells[1].format = static_cast<F>(7);
    cells[2].type = HCellType::Director;
    cells[2].data = engine::JsonValue::parse(R"({"color_code":"#12XZ"})");
    const std::vector<GroupData> pages = HomePagePanel::CalculateGroupData(cells);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Nested(pages[0].cellsData), "c0 c3");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HomeCellData c1 skipped: unknown format 7"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HomeCellData c2 skipped: bad color_code '#12XZ'"));
}

TEST(HomePagePackingTest, ShuffleKeepsTheFirstPageAndMovesOnlyFullPages) {
    // Pages [2x2] [2x1 2x1] [1x1] [2x2] [1x2 1x1 1x1] [2x1]: the full pages
    // after the first come next in any order, then [1x1] and [2x1].
    const auto pages = HomePagePanel::CalculateGroupData(Cells({B, W, W, A, B, T, A, A, W}));
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(HomePagePanel::UseShuffleGroup(false, pages), pages);
    std::set<std::string> orders;
    for (int i = 0; i < 200 && orders.size() < 6; ++i) {
        const auto shuffled = HomePagePanel::UseShuffleGroup(true, pages);
        ASSERT_EQ(shuffled.size(), 6u);
        EXPECT_EQ(shuffled[0], pages[0]);
        EXPECT_EQ(Nested(shuffled[4].cellsData), "c3");
        EXPECT_EQ(Nested(shuffled[5].cellsData), "c8");
        orders.insert(Nested(shuffled[1].cellsData) + "|" + Nested(shuffled[2].cellsData) + "|" +
                      Nested(shuffled[3].cellsData));
    }
    // Three full pages have six orders, and the shuffle reaches all of them.
    EXPECT_EQ(orders.size(), 6u);

    std::vector<GroupData> bad = pages;
    bad[2].cellsData[0].format = static_cast<F>(9);
    EXPECT_THROW(HomePagePanel::UseShuffleGroup(true, bad), std::out_of_range);
    bad = pages;
    bad[0].cellsData[0].format = static_cast<F>(9);  // the first page is not measured
    EXPECT_NO_THROW(HomePagePanel::UseShuffleGroup(true, bad));
}

TEST(HomePagePackingTest, SmallerCellsNestInWrappersForTheLayout) {
    const std::vector<std::pair<std::vector<F>, std::string>> cases{
        {{W, A, A}, "c0 [c1 c2]"}, {{T, A, A}, "c0 [c1 c2]"}, {{A, A, W}, "[c0 c1] c2"},
        {{W, A}, "c0 [c1]"},       {{T, A}, "c0 [c1]"},       {{A, T}, "[c0] c1"},
        {{A, W}, "[c0] c1"},       {{A, A}, "c0 c1"},         {{W, W}, "c0 c1"},
        {{A, A, A}, "c0 c1 c2"},   {{A, A, A, A}, "c0 c1 c2 c3"}, {{B}, "c0"},
    };
    for (const auto& [formats, nested] : cases)
        EXPECT_EQ(Nested(HomePagePanel::CalculateSubGroupData(Cells(formats))), nested)
            << ::testing::PrintToString(formats);
}

TEST(HomePagePackingTest, TheSnapTargetIsThePageHoldingTheCellEvenInsideAWrapper) {
    auto pages = HomePagePanel::CalculateGroupData(Cells({B, W, A, A, A, A}));  // [2x2] [2x1 1x1 1x1] [1x1 1x1]
    for (GroupData& page : pages) page.cellsData = HomePagePanel::CalculateSubGroupData(page.cellsData);
    EXPECT_EQ(HomePagePanel::GroupIndexWithCellId(pages, "c3"), 1);  // nested in the wrapper
    EXPECT_EQ(HomePagePanel::GroupIndexWithCellId(pages, "c5"), 2);
    EXPECT_EQ(HomePagePanel::GroupIndexWithCellId(pages, "nope"), 0);
    EXPECT_EQ(HomePagePanel::GroupIndexWithCellId(pages, ""), 0);
    EXPECT_EQ(HomePagePanel::GroupIndexWithCellId(pages, std::nullopt), 0);
}

} // namespace
