#include "tests/activities/cards/DragComboFixture.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace {

using cards_testing::DragComboFixture;

class DragComboTest : public DragComboFixture {
protected:
    static bool Playing(const std::string& clip) {
        const std::vector<std::string> sounds = PlayingSounds();
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }
};

// A node completes after correct_count accepted real choices (0: every real choice);
// real choices are accepted wherever they are released. The second node then shows
// its container and its choices, which can be dragged in turn; finishing it ends the
// game 3 s later with one NextActivity.
struct CountCase {
    friend void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    int correctCount;
    bool withFake;
    int accepted; // real choices dragged until the node completes
};

class DragComboCountTest : public DragComboTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DragComboCountTest, ANodeCompletesAfterItsCountAndTheNextNodeFollows) {
    const CountCase& c = GetParam();
    OneGame(R"("s1")");
    std::string first = Choice("egg", false, 5, 5) + "," + Choice("milk", false, 25, 5);
    first += "," + (c.withFake ? Choice("shoe", true, 65, 5) : Choice("flour", false, 65, 5));
    const std::string second = Choice("spoon", false, 85, 5);
    games["g1"] = "[" +
                  Data("s1", ComboSet("bowl", Node(c.correctCount, first) + "," +
                                                  Node(0, second, R"(,"image_uri":")" + Media("cake.png") + "\""))) +
                  "]";
    StartAndPlay();
    const char* order[] = {"egg", "milk", "flour"};
    for (int i = 0; i < c.accepted; ++i) {
        EXPECT_EQ(Group().index, 0);
        Drag(*ChoiceItem(order[i]).gameObject(), EmptySpace());
        Step(5);
    }
    ASSERT_TRUE(Await([] { return Group().index == 1 && !Manager()->blocker->enabled(); }, 30));
    ASSERT_EQ(Group().choiceUse.size(), 1u);
    DragCombo::DragComboItem& spoon = ChoiceItem("spoon");
    EXPECT_TRUE(spoon.gameObject()->activeInHierarchy());
    EXPECT_TRUE(spoon.isUse);
    EXPECT_EQ(Group().container->containerData.image_uri, Media("cake.png"));
    for (const char* gone : {"egg", "milk", "flour", "shoe"})
        for (const auto& pooled : Group().choicePool)
            if (pooled && pooled->choiceData.name == gone) {
                EXPECT_FALSE(pooled->gameObject()->activeSelf()) << gone;
            }
    Drag(*spoon.gameObject(), EmptySpace());
    Wait(2.8f);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 30));
    Wait(4.0f);
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, DragComboCountTest,
                         ::testing::Values(CountCase{"TwoOfThree", 2, false, 2},
                                           CountCase{"ZeroWithAFake", 0, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fake choice dropped on the container plays "Wrong" and goes back; dropped on
// empty space it goes back silently. Neither counts.
TEST_F(DragComboTest, AFakeChoiceSaysWrongOnlyOverTheContainer) {
    OneGame(R"("s1")");
    games["g1"] =
        "[" + Data("s1", ComboSet("bowl", Node(0, Choice("egg", false, 5, 5) + "," + Choice("shoe", true, 65, 5)))) +
        "]";
    StartAndPlay();
    DragCombo::DragComboItem& shoe = ChoiceItem("shoe");
    Drag(*shoe.gameObject(), EmptySpace());
    EXPECT_FALSE(Playing("wrong"));
    EXPECT_EQ(shoe.rectTransform()->anchoredPosition(), engine::Vector2::zero());
    Drag(*shoe.gameObject(), CentreOf(*Group().container->gameObject()));
    EXPECT_TRUE(Playing("wrong"));
    EXPECT_EQ(shoe.rectTransform()->anchoredPosition(), engine::Vector2::zero()) << "back in its place";
    EXPECT_EQ(Group().currentCorrect, 1);
    EXPECT_TRUE(shoe.gameObject()->activeSelf());
}

// The container glides to its new rectangle in translate_duration (500 ms: 0.5 s),
// in 1.5 s without one, and jumps without is_translate.
struct GlideCase {
    friend void PrintTo(const GlideCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* change;
    float seconds; // 0: at once
};

class DragComboGlideTest : public DragComboTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(DragComboGlideTest, TheContainerReachesItsNewRectangleOnTime) {
    const GlideCase& c = GetParam();
    OneGame(R"("s1")");
    games["g1"] = "[" +
                  Data("s1", ComboSet("bowl", Node(2, Choice("egg", false, 5, 5, 70, 60, c.change) + "," +
                                                          Choice("milk", false, 25, 5)))) +
                  "]";
    StartAndPlay();
    engine::RectTransform& pot = *Group().container->rectTransform();
    const engine::Vector2 target{0.70f, 0.60f};
    Drag(*ChoiceItem("egg").gameObject(), EmptySpace());
    if (c.seconds == 0.0f) {
        Step(2);
        EXPECT_NEAR(pot.anchorMin().x, target.x, 1e-4f);
        return;
    }
    Wait(c.seconds - 0.1f);
    EXPECT_LT(pot.anchorMin().x, target.x - 0.005f) << "still on its way";
    EXPECT_GT(pot.anchorMin().x, 0.40f);
    Wait(0.15f);
    EXPECT_NEAR(pot.anchorMin().x, target.x, 1e-4f);
    EXPECT_NEAR(pot.anchorMin().y, target.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Glides, DragComboGlideTest,
    ::testing::Values(GlideCase{"HalfASecond", R"(,"is_translate":true,"translate_duration":"500")", 0.5f},
                      GlideCase{"Default", R"(,"is_translate":true)", 1.5f}, GlideCase{"Jump", "", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Two groups: the game finishes 3 s after the second one completes, never after the first.
TEST_F(DragComboTest, TheGameFinishesThreeSecondsAfterTheLastGroup) {
    OneGame(R"("s1")");
    games["g1"] = "[" +
                  Data("s1", ComboSet("left", Node(0, Choice("egg", false, 5, 5))) + "," +
                                 ComboSet("right", Node(0, Choice("milk", false, 65, 5)))) +
                  "]";
    StartAndPlay(2);
    int finished = 0;
    Manager()->OnGameFinish.Add([&finished] { ++finished; });
    Drag(*ChoiceItem("egg", 0).gameObject(), EmptySpace());
    Wait(5.0f);
    EXPECT_EQ(finished, 0);
    Drag(*ChoiceItem("milk", 1).gameObject(), EmptySpace());
    Wait(2.8f);
    EXPECT_EQ(finished, 0);
    Wait(0.4f);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 30));
}

// The lesson beside the game keeps its pause menu: a pause stops the clock, and
// the exit leaves the lesson for the learning path without ending the activity.
TEST_F(DragComboTest, ThePauseMenuIsTheLessonsAndItsExitLeavesForTheLearningPath) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Data("s1", ComboSet("bowl", Node(0, Choice("egg", false, 5, 5)))) + "]";
    StartAndPlay();
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    ASSERT_TRUE(pause.pauseBtn->gameObject()->activeInHierarchy());
    Tap(*pause.pauseBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap(*pause.exitBtn->gameObject());
    ASSERT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "newLearningPath"; }));
    EXPECT_EQ(ended, 0);
}

// A group object carries the set's name in place of "Clone"; one picture used by two
// choices is fetched once; a choice with an action shows it for action_duration
// before the container changes.
TEST_F(DragComboTest, GroupNamesSharedPicturesAndActions) {
    OneGame(R"("s1")");
    const std::string action = R"(,"action_image_uri":")" + Media("splash.png") + R"(","action_position":{)" +
                               Rect(50, 50) + R"(},"action_duration":"800")";
    games["g1"] =
        "[" +
        Data("s1", ComboSet("Kitchen", Node(2, Choice("egg", false, 5, 5, 70, 60, "", action) + "," +
                                                   Choice("egg", false, 25, 5) + "," + Choice("milk", false, 45, 5)))) +
        "]";
    StartAndPlay();
    EXPECT_EQ(Group().gameObject()->name(), "DragComboGroup(Kitchen)");
    std::size_t eggFetches = 0;
    for (const auto& request : server.Requests()) eggFetches += request.path == "/media/egg.png";
    EXPECT_EQ(eggFetches, 1u);
    DragCombo::DragComboItem& egg = ChoiceItem("egg");
    Drag(*egg.gameObject(), EmptySpace());
    EXPECT_TRUE(Manager()->blocker->enabled()) << "input waits for the action";
    EXPECT_NEAR(egg.rectTransform()->anchorMin().x, 0.5f, 1e-4f);
    Wait(0.7f);
    EXPECT_EQ(Group().currentCorrect, 2);
    Wait(0.2f);
    EXPECT_EQ(Group().currentCorrect, 1);
    EXPECT_FALSE(egg.gameObject()->activeSelf());
}

} // namespace
