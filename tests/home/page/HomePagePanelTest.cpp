#include "home/newhome/HandleHeader.h"
#include "tests/home/page/HomePageFixture.h"

#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

using learning_testing::Cell;

std::string Format(int format) { return "\"format\":" + std::to_string(format); }

// Pages [c0] then the full pages [c1] [c2] [c3] in random order, then [c4]
// [c5] [c6] (not full, so in order) and the button page: 600-wide pages and a
// 334-wide button with 40 between them. A cell of unknown format is dropped.
class HomePagePanelTest : public home_testing::HomePageFixture {
protected:
    HomePagePanelTest() {
        Topic("Animals", {{"g0",
                           {Cell("c0", Format(3)), Cell("c1", Format(3)), Cell("c2", Format(3)), Cell("c3", Format(3)),
                            Cell("bad", Format(9)), Cell("c4", Format(1)), Cell("c5", Format(2)), Cell("c6", Format(1))}}});
    }

    float ContentX() const { return list->ScrollRect->content()->anchoredPosition().x; }
};

TEST_F(HomePagePanelTest, OpensAtThePageOfTheCellPlayedLastAndMarksThePlayedCells) {
    Progress().played_home_cell_datas = {"c4", "c6"};
    Home().LastCellIdPlayed("c4");
    ASSERT_TRUE(Open(false));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HomeCellData bad skipped: unknown format 9"));

    const auto& shown = *list->Data;
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.back().type, GroupData::Type::NextBtn);
    EXPECT_EQ(list->ElementSizeList, (std::vector<float>{640, 640, 640, 640, 640, 640, 640, 374}));
    EXPECT_EQ(panel->GetGroupIndexOf(shown[4]), 4);
    // The list opens at [c4]: four pages fill the view with a spare.
    EXPECT_FLOAT_EQ(ContentX(), -4 * 640.0f);
    EXPECT_EQ(LivePages(), (std::vector<std::string>{"c4", "c5", "c6", "next"}));
    EXPECT_FLOAT_EQ(list->ActiveElements.back()->RectTransform()->rect().width, 334.0f);

    // The mark of the cell just played grows from nothing after a second; the
    // other played cell shows its mark at once.
    CellItem* last = Tile("c4");
    ASSERT_TRUE(last && Tile("c5") && Tile("c6"));
    EXPECT_EQ(Home().LastCellIdPlayed(), "");
    EXPECT_TRUE(last->iconPass->activeSelf());
    EXPECT_FLOAT_EQ(last->iconPass->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(Tile("c6")->iconPass->activeSelf());
    EXPECT_FLOAT_EQ(Tile("c6")->iconPass->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(Tile("c5")->iconPass->activeSelf());
    Step(45);  // 0.9 s
    EXPECT_FLOAT_EQ(last->iconPass->transform()->localScale().x, 0.0f);
    Step(40);
    EXPECT_FLOAT_EQ(last->iconPass->transform()->localScale().x, 1.0f);
}

TEST_F(HomePagePanelTest, AnUnknownCellScrollsToTheFirstPageAndTheCachedPagesKeepTheirOrder) {
    Home().LastCellIdPlayed("gone");
    ASSERT_TRUE(Open());
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    EXPECT_EQ(LivePages().front(), "c0");
    const std::vector<GroupData> pages = *list->Data;
    panel->ProcessData();
    EXPECT_EQ(*list->Data, pages);
    panel->ResetCellData();
    panel->ProcessData();
    EXPECT_EQ(list->Data->size(), pages.size());
}

TEST_F(HomePagePanelTest, DraggedPagesRecycleAndTheHeaderButtonTweensToTheEnd) {
    Home().LastCellIdPlayed("c4");
    ASSERT_TRUE(Open());
    std::vector<int> visible;
    list->OnIndexVisible.Add([&visible](int index) { visible.push_back(index); });

    // Drag towards the start by a little more than two pages; let the throw run out.
    const engine::Vector2 from{500, 300};
    engine::Input::SetMousePosition({from.x, from.y, 0});
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    for (int i = 1; i <= 5; ++i) MoveTo(from + engine::Vector2{140.0f * static_cast<float>(i), 0});
    engine::Input::ReleaseMouseButton(0);
    ASSERT_TRUE(Await([this] { return list->ScrollRect->velocity().magnitude() < 1.0f; }));
    const int first = list->GetIndexVisibleInScrollArea();
    EXPECT_LE(first, 2);
    EXPECT_GE(ContentX(), -2560.0f + 700.0f - 640.0f);
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.back(), first);
    ASSERT_EQ(list->ActiveElements.size(), 4u);
    EXPECT_EQ(list->ActiveElements.front()->Data(), (*list->Data)[static_cast<std::size_t>(first)]);
    EXPECT_FLOAT_EQ(list->spaceElementSize, list->GetCountSizeElement(first) - 40.0f * (first > 0));

    // The header's button scrolls to the end.
    panel->handleHeader->directBtn->onClick().Invoke();
    const float start = list->ScrollRect->horizontalNormalizedPosition();
    Step(13);  // 0.26 s of 0.5
    const float midway = list->ScrollRect->horizontalNormalizedPosition();
    EXPECT_GT(midway, start);
    EXPECT_LT(midway, 1.0f);
    Step(20);
    EXPECT_FLOAT_EQ(list->ScrollRect->horizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(LivePages(), (std::vector<std::string>{"c4", "c5", "c6", "next"}));
    EXPECT_EQ(visible.back(), 5);
}

} // namespace
