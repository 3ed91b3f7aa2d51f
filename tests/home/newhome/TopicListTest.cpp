/*
 * Fills the topic list with hand-made topics and checks element sizes, row set-up and snapping.
 * The fixture loads a page model whose topic is "Animals", replaces the row set-up hook with one
 * that records its arguments, and builds the list from plain fixed-size rows. Expected heights and
 * scroll positions follow from those row sizes, so a change to Row changes the numbers in the
 * tests. Snap also depends on the loaded page, which is why its test calls Load first.
 */
#include "home/newhome/NewHomeBuilders.h"
#include "home/newhome/TopicItemElement.h"
#include "home/newhome/TopicLayoutController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/home/newhome/NewHomeTestCells.h"
#include "tests/learning/HomeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes a template whose copies are 334 wide and 85 high. The element heights below are sums of
// this 85 and fixed spacing.
engine::ObjectTemplate Row(const std::string& name) {
    return engine::ObjectTemplate(name, [name] {
        engine::GameObject* row = engine::GameObject::Create(name);
        row->AddComponent<engine::RectTransform>()->sizeDelta({334, 85});
        return row;
    });
}

// The title doubles as the id and the groups are numbered from it, so Topic("Two", 2) has groups
// "Two-g0" and "Two-g1". With zero groups the topic has a title row and nothing else.
TopicGroupData Topic(const std::string& title, int groups, float percent = 0.0f) {
    TopicGroupData topic;
    topic.type = TopicGroupData::Type::Topic;
    topic.title = title;
    topic._id = title;
    topic.percent = percent;
    for (int i = 0; i < groups; ++i) {
        HomeGroupData group;
        group._id = title + "-g" + std::to_string(i);
        topic.cellsData.push_back(group);
    }
    return topic;
}

// The topic list of a loaded home page whose current topic is "Animals";
// each group row reports what it was set up with.
class TopicListTest : public newhome_testing::CanvasFixture<learning_testing::HomeFixture> {
protected:
    TopicListTest() {
        // This is the base fixture's Topic, which adds to the page to be loaded. It hides the free
        // function of the same name, so the tests write ::Topic for list data.
        Topic("Animals", {{"g1", {learning_testing::Cell("c1")}}});
        // The hook is static and shared by the elements, so each fixture installs its own to
        // collect rows in its own vector. A row is noted as id@index/percent, with the percent cut
        // to a whole number.
        TopicItemElement::setupCell = [this](engine::GameObject*, const HomeGroupData& group, std::int32_t index,
                                             float percent) {
            rows.push_back(group._id + "@" + std::to_string(index) + "/" + std::to_string(static_cast<int>(percent)));
        };
        list = NewHomeBuilders::BuildTopicList(root->transform(), Row("Title"), Row("Group"));
        // The content stays where a snap puts it, even past the ends.
        list->GetComponent<engine::ScrollRect>()->movementType(engine::ScrollRect::MovementType::Unrestricted);
        Wake();
        Step();
    }

    using learning_testing::HomeFixture::Topic;
    float ContentY() const { return list->ScrollRect->content()->localPosition().y; }

    TopicLayoutController* list = nullptr;
    std::vector<std::string> rows;
};

TEST_F(TopicListTest, EachTopicTakesItsGroupsRowsAndTitleInTheListAndInItsElement) {
    list->Initialize({::Topic("Empty", 0), ::Topic("Two", 2, 40.0f), ::Topic("One", 1)});
    // A topic takes 85 plus 100 for each group: 85, 285 and 185 for 0, 2 and 1 groups. That is 35
    // more than its element's own height, which is 50 for the empty topic and 250 for two groups.
    // The sum carries a further 25 once for the whole list.
    EXPECT_EQ(list->ElementSizeList, (std::vector<float>{85.0f, 285.0f, 185.0f}));
    EXPECT_FLOAT_EQ(list->minElement, 85.0f);
    EXPECT_FLOAT_EQ(list->maxElement, 285.0f);
    EXPECT_FLOAT_EQ(list->sumElement, 555.0f + 25.0f);

    ASSERT_GE(list->ActiveElements.size(), 2u);
    TopicItemElement* empty = list->ActiveElements[0].get();
    TopicItemElement* two = list->ActiveElements[1].get();
    EXPECT_EQ(empty->RectTransform()->sizeDelta(), engine::Vector2(334.0f, 50.0f));
    EXPECT_EQ(two->RectTransform()->sizeDelta(), engine::Vector2(334.0f, 15.0f * 2 + 2 * 85.0f + 50.0f));
    EXPECT_EQ(two->activeObj().size(), 3u);  // title and two groups
    EXPECT_FALSE(two->lockGroupObj->activeSelf());
    // "Empty" has no groups, so the first two records belong to "Two". Only these are compared,
    // since "One" may have been set up as well. Both rows carry index 0, so the index is not the
    // row's place within its topic.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 2), (std::vector<std::string>{"Two-g0@0/40", "Two-g1@0/40"}));
}

TEST_F(TopicListTest, SettingAnElementUpAgainRemovesTheRowsOfTheFirstSetUp) {
    list->Initialize({::Topic("Two", 2)});
    TopicItemElement* element = list->ActiveElements.at(0).get();
    // A copy is needed because the next set-up replaces the element's own list. The references
    // turn false once their objects are destroyed, which is what the loop checks.
    const std::vector<engine::Ref<engine::GameObject>> first = element->activeObj();
    element->Data(::Topic("One", 1));
    for (const auto& row : first) EXPECT_FALSE(row);
    EXPECT_EQ(element->activeObj().size(), 2u);
    // Itself, its text and the new rows; the lock is hidden.
    EXPECT_EQ(element->GetComponentsInChildren<engine::RectTransform>().size(), 1u + 1u + 2u);
}

TEST_F(TopicListTest, SnapScrollsToTheLastTopicOfTheCurrentTitleOrElseToTheIndexGiven) {
    ASSERT_TRUE(Load());
    struct Case {
        std::vector<TopicGroupData> topics;
        int index;
        float y;
    };
    // The expected position is the total size of the topics before the target. "Animals" occurs at
    // 0 and 2 and the last one wins over the given index 0, so the list scrolls past 185 + 285 =
    // 470. Without "Animals" index 1 gives 285, and index 9, beyond the three topics, gives the
    // full 285 + 185 + 185 = 655.
    const std::vector<TopicGroupData> withCurrent{::Topic("Animals", 1), ::Topic("Food", 2), ::Topic("Animals", 0),
                                                  ::Topic("Toys", 1)};
    const std::vector<TopicGroupData> without{::Topic("Food", 2), ::Topic("Toys", 1), ::Topic("Sea", 1)};
    for (const Case& c : {Case{withCurrent, 0, 185.0f + 285.0f}, Case{without, 1, 285.0f}, Case{without, 9, 285.0f + 185.0f + 185.0f}}) {
        list->Initialize(c.topics);
        // Read afresh for each case, because the list is reused and an earlier snap has already
        // moved the content.
        const float before = ContentY();
        list->Snap(c.index, c.topics);
        // Four frames end before the delay has passed; the three after them take the list beyond
        // it.
        Step(4);
        EXPECT_FLOAT_EQ(ContentY(), before) << "waits a tenth of a second";
        Step(3);
        EXPECT_FLOAT_EQ(ContentY(), c.y) << c.index;
    }
}

} // namespace
