/*
 * Exercises the home page's row of topic islands: how checkpoints spread over the route, how the
 * row snaps to the current topic, and how taps, stage pictures and drags behave. The fixture
 * declares three topics, Open builds the row and waits until it is ready, and the tests then find
 * islands by title among the elements the list holds active. Group numbers run on through the
 * topics in order, so A owns 0 to 4, B 5 to 15 and C 16 and 17. A test that needs another starting
 * topic sets home_group_index before it calls Open.
 */
#include "home/islands/IslandsBuilders.h"
#include "home/islands/IslandsLayoutController.h"
#include "home/islands/NavCheckPointItem.h"
#include "home/islands/NavTest.h"
#include "home/islands/RouteCheckPoints.h"
#include "home/islands/SetSoundScrolling.h"
#include "tests/home/islands/IslandsFixture.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using islands_testing::Groups;

// One spread of checkpoints: expected holds the point index of each group in order, so it has as
// many entries as groups, and no entry reaches points.
struct SpreadCase {
    int points;
    int groups;
    std::vector<int> expected;
};

// Five groups on ten points stand 9 / 4 = 2.25 apart, so 0, 2.25, 4.5, 6.75 and 9 become 0, 2, 5,
// 7 and 9. A lone group takes the last point, not the first. Eleven groups on ten points double
// just the last one, while six on three double every point.
TEST(RouteCheckPointsTest, CheckpointsSpreadFromTheFirstToTheLastPoint) {
    const std::vector<SpreadCase> cases = {
        {10, 5, {0, 2, 5, 7, 9}},
        {5, 3, {0, 2, 4}},
        {10, 1, {9}},
        {10, 2, {0, 9}},
        // More groups than points share points instead of failing.
        {10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}},
        {3, 6, {0, 0, 1, 1, 2, 2}},
    };
    for (const SpreadCase& c : cases) {
        std::vector<int> got;
        for (int i = 0; i < c.groups; ++i) got.push_back(RouteCheckPoints::PointIndex(i, c.groups, c.points));
        EXPECT_EQ(got, c.expected) << c.points << " points, " << c.groups << " groups";
    }
}

// The islands row of a loaded home page: topics A (5 groups), B (11 groups,
// more than the route has points) and C (2 groups, the second a quiz).
class IslandsLayoutTest : public home_testing::HomePageFixture {
protected:
    // The order of these calls fixes the running group numbers that the tests write into
    // home_group_index; another group in A or B would shift C's 16 and 17.
    IslandsLayoutTest() {
        Topic("A", Groups("A", 5));
        Topic("B", Groups("B", 11));
        Topic("C", Groups("C", 2, 1));
    }

    // Fills nav and list before it waits, and returns whether isInit came true in time. Island and
    // ContentX dereference list, so they need this call first.
    bool Open() {
        nav = IslandsBuilders::BuildIslands(canvas);
        list = nav->LayoutController.get();
        return Await([this] { return nav->isInit; });
    }
    // Searches just the active elements, so a topic the row does not currently hold gives null
    // even though it exists in the data. Callers assert the result before using it.
    NewTopicItemElement* Island(const std::string& title) const {
        for (const auto& element : list->ActiveElements)
            if (element->Data().title == title) return element.get();
        return nullptr;
    }
    static std::vector<engine::Vector2> Positions(const NewTopicItemElement* island) {
        std::vector<engine::Vector2> at;
        for (const auto& checkpoint : island->activeObj)
            at.push_back(checkpoint->GetComponent<engine::RectTransform>()->anchoredPosition());
        return at;
    }
    // The content moves left as the row advances, so later islands give a negative x.
    float ContentX() const { return list->ScrollRect->content()->localPosition().x; }

    NavTest* nav = nullptr;
    IslandsLayoutController* list = nullptr;
};

TEST_F(IslandsLayoutTest, EachTopicIsAnIslandWithItsGroupsAlongTheRoute) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(list->TotalElementsCount(), 3);
    EXPECT_FLOAT_EQ(list->SquareSide(), 1366.0f);  // the longer side of the view

    NewTopicItemElement* a = Island("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->topicTxt->text(), "A");
    const auto route = islands_testing::RoutePoints();
    // Five groups on ten points take the indexes 0, 2, 5, 7 and 9 of the spread checked above.
    EXPECT_EQ(Positions(a), (std::vector<engine::Vector2>{route[0], route[2], route[5], route[7], route[9]}));
    auto* first = a->activeObj[0]->GetComponent<NavCheckPointItem>();
    EXPECT_EQ(first->titleText->text(), "Group A-g0");
    EXPECT_FALSE(first->bubble->activeSelf());  // the group has no picture
    Step(20);
    EXPECT_EQ(a->activeObj[0]->transform()->localScale(), engine::Vector3::one());  // grown in

    // A topic with more groups than points reuses the last point.
    NewTopicItemElement* b = Island("B");
    ASSERT_NE(b, nullptr);
    const auto atB = Positions(b);
    // Groups 9 and 10 of B both map to point 9, so two checkpoints lie on the same spot.
    ASSERT_EQ(atB.size(), 11u);
    EXPECT_EQ(atB[9], route[9]);
    EXPECT_EQ(atB[10], route[9]);
}

TEST_F(IslandsLayoutTest, ATopicWithoutGroupsLeavesItsIslandEmptyAndAnotherTopicReplacesTheCheckpoints) {
    ASSERT_TRUE(Open());
    NewTopicItemElement* a = Island("A");
    ASSERT_NE(a, nullptr);
    // Copied before the data changes, because activeObj is emptied by it. These references turn
    // false once their objects are destroyed, which shows that the old checkpoints are gone and
    // not merely dropped from the list.
    const std::vector<engine::Ref<engine::GameObject>> old = a->activeObj;

    TopicGroupData empty;
    empty.title = "Empty";
    a->Data(empty);
    Step();
    EXPECT_TRUE(a->activeObj.empty());
    for (const auto& checkpoint : old) EXPECT_FALSE(checkpoint);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "IslandsRoutePoint"));
}

TEST_F(IslandsLayoutTest, SnapLandsOnTheCurrentTopicAfterItsDelay) {
    // A and B hold 5 + 11 = 16 groups, so number 16 belongs to the topic at index 2, and the row
    // must come to rest two element widths to the left.
    Progress().home_group_index = 16;  // the first group of C
    ASSERT_TRUE(Open());
    Step(3);  // less than the delay: still at the start
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(ContentX(), -2.0f * list->ElementSize);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "index 2"));
}

TEST_F(IslandsLayoutTest, TappingACheckpointChoosesItsGroupUnlessItIsAQuiz) {
    Progress().home_group_index = 5;  // in B: the row lands on B, with C beside it
    ASSERT_TRUE(Open());
    Step(20);
    NewTopicItemElement* c = Island("C");
    ASSERT_NE(c, nullptr);

    // The second group of C is the quiz: the tap gives the refusal sound and leaves the progress
    // at 5.
    c->activeObj[1]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Whoop"}));
    EXPECT_EQ(Progress().home_group_index, 5);

    // Counted before the tap, so that the wait below ends on a new post and not on one sent while
    // the page loaded.
    const std::size_t posts = On("/api/childgamedata").size();
    c->activeObj[0]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Sounds().back(), "SFX_ClickOk");
    EXPECT_EQ(Progress().home_group_index, 16);
    ASSERT_TRUE(Await([&] { return On("/api/childgamedata").size() > posts; }));
    EXPECT_NE(On("/api/childgamedata").back().body.find("\"home_group_index\":16"), std::string::npos);
}

TEST_F(IslandsLayoutTest, ACheckpointShowsItsStageByThePassMarkAndALevelsRoundedPercent) {
    ASSERT_TRUE(Open());
    auto* item = Island("A")->activeObj[0]->GetComponent<NavCheckPointItem>();
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    auto active = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    auto complete = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    // The sprites share one texture but are separate objects, so the comparisons below tell them
    // apart by pointer. A group below the mark shows entry 1, a passed one entry 2.
    item->sprites = {nullptr, active, complete};

    HomeGroupData group;
    // The pass mark is 70 and counts as passed: 69 still shows the active sprite.
    group.percentComplete = 69.0f;
    item->Setup(group);
    EXPECT_EQ(item->m_Img->sprite(), active);
    group.percentComplete = 70.0f;
    item->Setup(group);
    EXPECT_EQ(item->m_Img->sprite(), complete);

    // Halves round to the even number: 62.5 gives 62 while 63.5 gives 64.
    for (auto [percent, text] : std::vector<std::pair<float, std::string>>{{62.5f, "62%"}, {63.5f, "64%"}, {0.0f, "0%"}}) {
        HomeDataCenter::LevelData level;
        level.percent = percent;
        item->Setup(level);
        EXPECT_EQ(item->percentText->text(), text);
    }
}

} // namespace

namespace {

// A drag across the islands row begins with "Swipe" only when the row asks for it.
TEST_F(IslandsLayoutTest, ADragOnTheRowPlaysTheSwipeSoundWhenSwipeIsSet) {
    ASSERT_TRUE(Open());
    Step(20);
    auto* rect = static_cast<engine::RectTransform*>(list->transform());
    rect->gameObject()->AddComponent<engine::Image>();  // catches the pointer
    for (bool swipe : {false, true}) {
        engine::GameObject* row = rect->gameObject();
        auto* sound = row->AddComponent<SetSoundScrolling>();
        sound->swipe = swipe;
        Step();
        // The sound list keeps growing over both passes, so each pass compares just what was added
        // after this count.
        const std::size_t before = Sounds().size();
        const engine::Vector2 centre = Centre(rect);
        // The pointer is placed before the press, so that the press lands on the row; the five
        // moves then drag it 200 units to the left.
        MoveTo(centre);
        engine::Input::PressMouseButton(0);
        Step();
        for (int i = 1; i <= 5; ++i) MoveTo({centre.x - 40.0f * static_cast<float>(i), centre.y});
        engine::Input::ReleaseMouseButton(0);
        Step();
        const std::vector<std::string> sounds = Sounds();
        EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<long>(before), sounds.end()),
                  swipe ? std::vector<std::string>{"Swipe"} : std::vector<std::string>{})
            << "swipe " << swipe;
        // Removed at once, so that the second pass runs with one SetSoundScrolling on the row, the
        // one with swipe set.
        engine::Object::DestroyImmediate(sound);
    }
}

} // namespace
