/*
 * Exercises the topic picker: how topics are divided over pages, which page opens first, how
 * paging stops at the end, and when a quiz cell may be chosen. Open declares the topics, sets the
 * current group, loads the home page and only then builds the panel, which starts from that state.
 * Rows shows the topics of the current page, PageSizes the whole division, and Cell finds a
 * group's cell by its id.
 */
#include "home/islands/IslandsBuilders.h"
#include "home/islands/TopicCellData.h"
#include "home/islands/TopicImgCell.h"
#include "home/islands/TopicSelectPanel.h"
#include "home/newhome/TopicItemElement.h"
#include "home/newhome/TopicLayoutController.h"
#include "home/scene/NavigationPanel.h"
#include "tests/home/islands/IslandsFixture.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using islands_testing::Groups;

// The topic picker over a loaded home page of `topics` topics T0, T1, …, two
// groups each (the second a quiz).
class TopicSelectionTest : public home_testing::HomePageFixture {
protected:
    // Each topic has two groups, so group g belongs to topic g / 2: 4 is the first group of T2,
    // and 6 the first of T3. Returns false if the page does not load, in which case panel stays
    // null.
    bool Open(int topics, int currentGroup = 0) {
        for (int i = 0; i < topics; ++i) Topic("T" + std::to_string(i), Groups("T" + std::to_string(i), 2, 1));
        Progress().home_group_index = currentGroup;
        if (!Load()) return false;
        panel = IslandsBuilders::BuildTopicSelectPanel(canvas);
        Step();
        return panel->isInit;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> titles;
        for (const TopicGroupData& row : *panel->TemplayoutController->Data) titles.push_back(row.title);
        return titles;
    }
    std::vector<std::size_t> PageSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& page : panel->tempTopicGroupData) sizes.push_back(page.size());
        return sizes;
    }
    // Looks through the live cell components rather than the panel's data, and gives null when no
    // cell shows the id.
    TopicCellData* Cell(const std::string& id) const {
        for (TopicCellData* cell : engine::Object::FindObjectsOfType<TopicCellData>())
            if (cell->cellGroupData._id == id) return cell;
        return nullptr;
    }

    TopicSelectPanel* panel = nullptr;
};

TEST_F(TopicSelectionTest, FiveTopicsFitOnOnePageWithoutDotsOrPageButtons) {
    ASSERT_TRUE(Open(5, 4));  // current: T2
    EXPECT_TRUE(panel->isOnlyOnePage);
    EXPECT_TRUE(panel->ImgPagelist.empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4"}));
    // With a single page the index within the page equals the topic's index, here 4 / 2 = 2.
    EXPECT_EQ(panel->activeSubIndex, 2);
    EXPECT_FALSE(panel->previousObj->activeSelf());
    EXPECT_FALSE(panel->nextObj->activeSelf());
}

TEST_F(TopicSelectionTest, TwelveTopicsSplitOverFivePagesOpeningOnTheCurrentTopicsPage) {
    ASSERT_TRUE(Open(12, 6));  // current: T3, first of the second page
    // Twelve topics over five pages give two each with two left over, and the first pages take one
    // more each. The pages therefore begin at T0, T3, T6, T8 and T10, which puts T3 first on page
    // index 1.
    EXPECT_EQ(PageSizes(), (std::vector<std::size_t>{3, 3, 2, 2, 2}));
    EXPECT_EQ(panel->pageIndex, 1);
    EXPECT_EQ(panel->activeSubIndex, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T3", "T4", "T5"}));
    ASSERT_EQ(panel->ImgPagelist.size(), 5u);
    EXPECT_EQ(panel->ImgPagelist[1]->imgColor->color(), ColorExtensions::HexToColor("9349E8"));
    EXPECT_EQ(panel->ImgPagelist[0]->imgColor->color(), ColorExtensions::HexToColor("B9BBBD"));
    EXPECT_TRUE(panel->previousObj->activeSelf());
    EXPECT_TRUE(panel->nextObj->activeSelf());
    EXPECT_EQ(panel->lineImg->transform()->GetSiblingIndex(), 1);

    // From page index 1 this moves to index 2, which holds T6 and T7.
    panel->nextObj->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T6", "T7"}));
    panel->ChangePage(4);
    Step();
    EXPECT_FALSE(panel->nextObj->activeSelf());
    panel->NextIndex();  // the last page stays
    EXPECT_EQ(panel->pageIndex, 4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"T10", "T11"}));
    // Three moves were asked for, but the list holds just two sounds.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickSelect", "SFX_ClickSelect"}));
}

TEST_F(TopicSelectionTest, SixTopicsPutTheFourthOnTheThirdPage) {
    ASSERT_TRUE(Open(6, 6));  // current: T3
    // Six topics leave one over after one per page, so the pages are T0 and T1, then T2, T3, T4
    // and T5 alone. T3 is thus on page index 2.
    EXPECT_EQ(PageSizes(), (std::vector<std::size_t>{2, 1, 1, 1, 1}));
    EXPECT_EQ(panel->pageIndex, 2);
    EXPECT_EQ(panel->activeSubIndex, 0);
}

TEST_F(TopicSelectionTest, GroupCellsShowTheirGroupAndAQuizOpensOnlyOnceItsTopicPassed) {
    ASSERT_TRUE(Open(2));
    engine::GameObject::Create("NavigationPanel")->AddComponent<NavigationPanel>();
    TopicCellData* plain = Cell("T1-g0");
    TopicCellData* quiz = Cell("T1-g1");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(plain->content_txt->text(), "Group T1-g0");
    EXPECT_FALSE(plain->progressTopic->gameObject()->activeSelf());
    EXPECT_EQ(quiz->content_txt->text(), "Quiz");

    // The last argument is the percentage that decides whether the quiz opens. At 69.9 the bar
    // fills to 0.699 in a half-transparent colour, and the tap is refused, leaving the progress at
    // 0.
    quiz->SetupCell(quiz->cellGroupData, 0, 69.9f);
    EXPECT_FLOAT_EQ(quiz->progressTopic->fillAmount(), 0.699f);
    EXPECT_FLOAT_EQ(quiz->progressTopic->color().a, 0.5f);
    quiz->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Whoop"}));
    EXPECT_EQ(Progress().home_group_index, 0);

    // Exactly 70 is enough. The quiz is the second group of T1, so the tap stores 2 + 1 = 3.
    quiz->SetupCell(quiz->cellGroupData, 0, 70.0f);
    EXPECT_EQ(quiz->progressTopic->color(), ColorExtensions::HexToColor("71FD7E"));
    quiz->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Sounds().back(), "SFX_ClickOk");
    EXPECT_EQ(Progress().home_group_index, 3);
}

} // namespace
