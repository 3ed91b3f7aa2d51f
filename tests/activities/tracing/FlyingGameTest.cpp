// The flying game played from a lesson against the loopback server: its
// content rules, its waves on a seeded generator and a stepped clock, the
// character's steering by swipes and lane buttons, its stun, the counters and
// the end of the game.
#include "tests/activities/tracing/FlyingFixture.h"

#include "engine/graphics/Material.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace {

using flying_testing::FlyingFixture;
using flying_testing::FlyingGameManager;
using flying_testing::Item;

using FlyingGameTest = FlyingFixture;

TEST(FlyingGameSpeed, OnlyADecimalAboveZeroChangesTheSpeed) {
    const std::pair<const char*, float> cases[] = {{"2", 2.0f},    {"0", 1.0f}, {"-1", 1.0f},
                                                   {"fast", 1.0f}, {"", 1.0f},  {"0.5", 0.5f}};
    for (const auto& [text, speed] : cases) EXPECT_EQ(FlyingGameManager::ParseGameSpeed(text), speed) << text;
}

// The first set that sub_id_list names plays, whatever the answer's order;
// its backdrop and layer reach the material and the targets reach the panel.
TEST_F(FlyingGameTest, PlaysTheFirstNamedSetWithItsBackdrop) {
    OneFlying(R"("A","B","C")", Set("C", Entry("cat", 0)) + "," + Set("B", Entry("bird", 0) + "," + Entry("dog", 1)));
    OpenPanel();
    EXPECT_EQ(Manager().flyingGameData._id, "B");
    EXPECT_EQ(Manager().collectItem.size(), 1u);
    EXPECT_EQ(Manager().obstacleItem.size(), 1u);
    const auto& material = FlyingGame::ShaderController::Instance()->mat;
    EXPECT_TRUE(material->GetTexture("_Background"));
    EXPECT_TRUE(material->GetTexture("_Texture1"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Texture1Opacity"), 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Texture1USpeed"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Texture2Opacity"), 0.0f);
    EXPECT_TRUE(Manager().tutorialImageGroup->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Manager().tutorialImageGroup->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(DialogUp());
}

struct BadFlying {
    friend void PrintTo(const BadFlying& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* amount; // the target's amount field; none: the set has no target
    const char* subIds;
    const char* message;
};

class FlyingBadContentTest : public FlyingFixture, public ::testing::WithParamInterface<BadFlying> {};

TEST_P(FlyingBadContentTest, EndsInTheFaultyContentDialog) {
    const BadFlying& bad = GetParam();
    std::string entries = Entry("dog", 1);
    if (bad.amount) {
        entries = Entry("bird", 0);
        entries.replace(entries.find(R"("amount":2)"), 10, bad.amount);
    }
    OneFlying(bad.subIds, Set("s", entries));
    OpenActivity();
    ExpectFaultyContent(std::string(bad.message) + "\n> Fix on Web Tools");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlyingBadContentTest,
    ::testing::Values(BadFlying{"AmountZero", R"("amount":0)", R"("s")", "Target amount out of range: bird"},
                      BadFlying{"AmountPastTheDigits", R"("amount":10)", R"("s")", "Target amount out of range: bird"},
                      BadFlying{"NoTarget", nullptr, R"("s")", "No target in the flying game"},
                      BadFlying{"NoNamedSet", R"("amount":2)", R"("other")",
                                "No content set of sub_id_list in the game data"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown character flies Pira; a set without obstacles flies targets only;
// a picture that does not download leaves its item without one.
TEST_F(FlyingGameTest, OddContentStillPlays) {
    std::string target = Entry("bird", 0, 9);
    target.replace(target.find("bird.png"), 8, "missing.png");
    OneFlying(R"("s")", Set("s", target, R"(,"player_data":{"character":7})"));
    StartFlying();
    EXPECT_EQ(Character().gameObject()->name(), "FlyingGame_Player_Pira(Clone)");
    ASSERT_TRUE(Await([] { return Flying().size() >= 4; }));
    for (const Item* item : Flying()) EXPECT_TRUE(IsTarget(*item));
}

TEST_F(FlyingGameTest, TheGapFollowsTheDrawOnBothSidesOfItsThresholds) {
    Standard();
    OpenPanel();
    const std::pair<int, float> cases[] = {{0, 1.0f}, {10, 1.0f}, {11, 1.5f}, {50, 1.5f}, {51, 1.75f}, {100, 1.75f}};
    for (const auto& [draw, gap] : cases) EXPECT_EQ(Manager().WaveGap(draw), gap) << draw;
}

// On a seeded generator: nothing flies before clock 3; each wave holds at most
// two of a kind on the three lanes, waves come at the drawn gaps, the target
// rate is 5 after a target and one less after each obstacle; once no target
// is open no wave comes.
TEST_F(FlyingGameTest, WavesFollowTheirRules) {
    engine::Random::InitState(57);
    Standard("", 9);
    StartFlying();
    std::set<const Item*> before;
    float lastSpawn = Manager().gameTimeSpawn;
    int rate = Manager().currentItemRate;
    int waves = 0;
    std::set<float> gaps;
    while (waves < 40) {
        Step();
        std::vector<const Item*> wave;
        std::set<const Item*> now;
        for (const auto& item : Manager().itemPool) {
            now.insert(item.get());
            if (!before.contains(item.get())) wave.push_back(item.get());
        }
        before = now;
        if (Manager().gameTimer < 3.0f) {
            ASSERT_TRUE(wave.empty()) << "at clock " << Manager().gameTimer;
            continue;
        }
        if (Manager().gameTimeSpawn == lastSpawn) continue;
        ++waves;
        gaps.insert(Manager().gameTimeSpawn - lastSpawn);
        lastSpawn = Manager().gameTimeSpawn;
        ASSERT_LE(wave.size(), 3u);
        const auto targets = std::count_if(wave.begin(), wave.end(), [](const Item* item) { return IsTarget(*item); });
        EXPECT_LT(targets, 3);
        EXPECT_LT(static_cast<long>(wave.size()) - targets, 3);
        for (const Item* item : wave) rate = IsTarget(*item) ? 5 : rate - 1;
        EXPECT_EQ(Manager().currentItemRate, rate);
    }
    EXPECT_EQ(gaps, (std::set<float>{1.0f, 1.5f, 1.75f}));
    Manager().collectItem.clear();
    const float spawnAt = Manager().gameTimeSpawn;
    Wait(5.0f);
    EXPECT_EQ(Manager().gameTimeSpawn, spawnAt);
}

// Two quick swipes up from the middle lane reach the top lane only; a swipe
// up there, or down on the bottom lane, does nothing.
TEST_F(FlyingGameTest, SwipesCountFromTheLaneReachedLast) {
    Standard();
    StartFlying();
    ASSERT_EQ(RestingLane(), 1);
    SwipeVertically(1);
    SwipeVertically(1);
    ASSERT_TRUE(Await([] { return !Character().currentDestObj; }));
    EXPECT_EQ(RestingLane(), 0);
    SwipeVertically(1);
    Wait(0.5f);
    EXPECT_EQ(RestingLane(), 0);
    EXPECT_FALSE(Character().currentDestObj);
    for (int lane : {1, 2}) {
        SwipeVertically(-1);
        ASSERT_TRUE(Await([lane] { return RestingLane() == lane && !Character().currentDestObj; }));
    }
    SwipeVertically(-1);
    Wait(0.5f);
    EXPECT_EQ(RestingLane(), 2);
}

// A lane button sends the character there with a spin; pressing the lane it
// is already heading to spins nothing and changes nothing.
TEST_F(FlyingGameTest, PressingTheLaneAlreadyHeadedToChangesNothing) {
    Standard(R"(,"game_speed":"0.25")");
    StartFlying();
    const auto state = [] { return Character().m_animator->GetCurrentAnimatorStateInfo(0); };
    PressLane(2);
    EXPECT_EQ(Character().currentDestObj.get(), Lane(2));
    EXPECT_TRUE(state().IsName("Spin"));
    Wait(0.3f);
    ASSERT_TRUE(state().IsName("Idle"));
    ASSERT_TRUE(Character().currentDestObj) << "still on its way";
    PressLane(2);
    EXPECT_TRUE(state().IsName("Idle"));
    EXPECT_EQ(Character().currentDestObj.get(), Lane(2));
    ASSERT_TRUE(Await([] { return RestingLane() == 2; }));
}

// At game speed 2 the stun still lasts about 1.5 s, counted in steps of 0.3 s;
// the character halts between lanes meanwhile and then completes its move.
TEST_F(FlyingGameTest, TheStunLastsItsTimeAtEverySpeed) {
    Standard(R"(,"game_speed":"2")");
    StartFlying();
    PressLane(0);
    Step(2);
    Character().SetInvulnerable(true);
    const float heldAt = Character().transform()->position().y;
    std::set<float> steps;
    float stunned = 0.0f;
    while (!Character().dragAble && stunned < 3.0f) {
        Step();
        stunned += kDefaultDt;
        steps.insert(std::round(Character().invulnerableTimer * 10.0f) / 10.0f);
        EXPECT_FLOAT_EQ(Character().transform()->position().y, heldAt);
    }
    EXPECT_NEAR(stunned, 1.5f, 0.1f);
    EXPECT_EQ(steps, (std::set<float>{0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f}));
    ASSERT_TRUE(Await([] { return RestingLane() == 0; }));
}

// A catch pulses its counter and counts at the top of the pulse; the last
// catch ends the game only once its pulse is over.
TEST_F(FlyingGameTest, TheLastCatchEndsTheGameAfterItsPulse) {
    OneFlying(R"("s")", Set("s", Entry("bird", 0, 1) + "," + Entry("cat", 1)));
    StartFlying();
    FlyingGameItemScore& counter = *Manager().flyingGameItemScoreList.at(0);
    Manager().doScore(0);
    Wait(0.2f);
    EXPECT_EQ(counter.currentCollected, 0);
    EXPECT_GT(counter.currentCountNormalImg->transform()->localScale().x, 1.3f);
    Wait(0.1f);
    EXPECT_EQ(counter.currentCollected, 1);
    Wait(0.15f);
    EXPECT_TRUE(Manager().isStart());
    Wait(0.1f);
    EXPECT_FALSE(Manager().isStart());
    EXPECT_EQ(Manager().collectedtItem.size(), 1u);
    Manager().doScore(0);
    Wait(0.6f);
    EXPECT_EQ(counter.currentCollected, 1) << "a copy in flight pulses without counting";
    ASSERT_TRUE(Await([this] { return ended == 1; }));
}

// The start button pressed twice gives one countdown and one character.
TEST_F(FlyingGameTest, TheStartButtonStartsOneCountdown) {
    Standard();
    OpenPanel();
    Tap(StartButton());
    Tap(StartButton());
    ASSERT_TRUE(Await([] { return Manager().isStart(); }));
    Wait(3.0f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FlyingGame::Player>().size(), 1u);
}

// A theme colour without its "#" tints the outlines as with it.
class FlyingThemeTest : public FlyingFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FlyingThemeTest, TintsTheOutlines) {
    engine::Color expected;
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#3060D9", expected));
    Standard(std::string(R"(,"theme_color":")") + GetParam() + "\"");
    OpenPanel();
    const FlyingGameItemScore& counter = *Manager().flyingGameItemScoreList.at(1);
    EXPECT_EQ(counter.currentCountStrokeImg->color(), expected);
    EXPECT_EQ(counter.backSlashStrokeImg->color(), expected);
    EXPECT_EQ(counter.collectCountStrokeImg->color(), expected);
    EXPECT_NE(counter.currentCountNormalImg->color(), expected);
}

INSTANTIATE_TEST_SUITE_P(Colours, FlyingThemeTest, ::testing::Values("3060D9", "#3060D9"), [](const auto& info) {
    return std::string(info.param[0] == '#' ? "WithHash" : "WithoutHash");
});

} // namespace
