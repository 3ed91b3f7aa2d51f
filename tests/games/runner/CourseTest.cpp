/*
 * Checks how things of the course scroll and wrap round, how an icon's blink is computed, and when
 * parades are released. The first half moves a lone object in steps of chosen length, so positions
 * can be worked out by hand. The second half plays the real game from the play button and counts
 * fixed steps against the release interval, reading progress from the words manager's index. Both
 * halves meet in the static scroll speeds, which the tests set or read directly.
 */
#include "games/runner/runner/Flashing.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/RunnerTags.h"
#include "tests/games/runner/RunnerFixture.h"
#include "tests/support/EngineFixture.h"

#include "foundation/ui/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using runner_testing::RunnerFixture;

class MoveleftTest : public testing_support::EngineFixture {
protected:
    // Builds one scrolling object; the default speed of 100 gives 10 units a second. The start
    // height of 99 matches no object's own height, so a wrap that wrongly took it over would show
    // up in the position checks.
    Moveleft* Make(const char* tag, engine::Vector3 at, float speed = 100.0f) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->tag(tag);
        object->transform()->localPosition(at);
        auto* scroll = object->AddComponent<Moveleft>();
        scroll->ParallaxSpeed = speed;
        scroll->start = {20.0f, 99.0f};
        return scroll;
    }
};

// ParallaxSpeed / 10 units a second, times the shared speed.
TEST_F(MoveleftTest, MovesByItsSpeedTimesTheSharedSpeed) {
    // 50 / 10 * 0.25 s = 1.25 units to the left.
    Moveleft* scroll = Make(RunnerTags::kUntagged, {0.0f, 3.0f, 0.0f}, 50.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(scroll->transform()->localPosition().x, -1.25f);
    // Twice the speed adds 5 * 2 * 0.25 = 2.5, so x goes from -1.25 to -3.75; at 0 the object then
    // stays there.
    Moveleft::GlobalSpeed = 2.0f;
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(scroll->transform()->localPosition().x, -3.75f);
    Moveleft::GlobalSpeed = 0.0f;
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(scroll->transform()->localPosition().x, -3.75f);
    EXPECT_FLOAT_EQ(scroll->transform()->localPosition().y, 3.0f);
}

struct EndCase {
    const char* tag;
    bool staysShown;
};

class MoveleftEndTest : public MoveleftTest, public testing::WithParamInterface<EndCase> {};

// Past `end` an object goes back to its start x at its height; what the course brings waits hidden.
TEST_P(MoveleftEndTest, GoesBackToItsStartPastTheEnd) {
    // At 10 units a second the two steps cover 0.99 and 0.51 units, so x passes -149.99 and then
    // -150.5, one on each side of the end.
    Moveleft* scroll = Make(GetParam().tag, {-149.0f, 4.0f, 0.0f});
    EXPECT_EQ(scroll->end, -150.0f);
    Step(1, 0.099f); // to -149.99: not yet
    EXPECT_NEAR(scroll->transform()->localPosition().x, -149.99f, 1e-3f);
    Step(1, 0.051f); // to -150.5
    // The x comes from start, the height 4 from the object itself and not from start's 99.
    EXPECT_EQ(scroll->transform()->localPosition(), (engine::Vector3{20.0f, 4.0f, 0.0f}));
    EXPECT_EQ(scroll->gameObject()->activeSelf(), GetParam().staysShown);
}

// The tag doubles as the test name's suffix, so each tag used here must be unique and made of
// characters gtest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Tags, MoveleftEndTest,
                         testing::Values(EndCase{RunnerTags::kUntagged, true}, EndCase{RunnerTags::kObstacle, false},
                                         EndCase{RunnerTags::kItem, false}, EndCase{RunnerTags::kWeapon, false},
                                         EndCase{RunnerTags::kMonster, false}, EndCase{RunnerTags::kWord, true}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.tag); });

TEST_F(MoveleftTest, AParadeComesBackHiddenWithItsThingsShown) {
    Moveleft* parade = Make(RunnerTags::kParade, {-149.0f, 4.0f, 0.0f});
    // A parade is expected back at the origin in height too: it leaves from y = 4 and ends at y =
    // 0, unlike the single things above.
    parade->start = {0.0f, 0.0f};
    engine::GameObject* coin = engine::GameObject::Create("Item");
    coin->transform()->SetParent(parade->transform(), false);
    // Hidden as if it had been collected; the parade's return has to show it again for the next
    // pass.
    coin->SetActive(false);
    // -149 - 10 * 0.1 = -150: reaching the end is enough, it need not be passed.
    Step(1, 0.1f);
    EXPECT_FALSE(parade->gameObject()->activeSelf());
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(parade->transform()->localPosition(), engine::Vector3::zero());
}

// One call has to set both statics, or the scenery and the things in front of it would drift
// apart.
TEST_F(MoveleftTest, TheScrollSpeedsAreSetTogether) {
    Moveleft::SetScrollSpeeds(1.5f);
    EXPECT_EQ(Moveleft::GlobalSpeed, 1.5f);
    EXPECT_EQ(CZParallax::GlobalSpeed, 1.5f);
}

// With speed 5 the blend rises for 1/5 s and falls for 1/5 s. For example, 0.3 s * 5 = 1.5, which
// is folded back to 0.5, and 0.6 s * 5 = 3 is a peak again.
TEST(IconFlashingTest, BlinksAlongATriangleWave) {
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.0f}, {0.1f, 0.5f}, {0.2f, 1.0f},
                                                        {0.3f, 0.5f}, {0.4f, 0.0f}, {0.6f, 1.0f}};
    for (const auto& [t, p] : cases) EXPECT_NEAR(RunningGame::IconFlashing::Blend(t, 5.0f), p, 1e-5f) << t;
}

// The course released on fixed steps of a quarter second, so that the seconds add up exactly.
class ParadeReleaseTest : public RunnerFixture {
protected:
    static constexpr float kStep = 0.25f;
    // Tied to kStep and to the maxTime set in Start: 3 / 0.25 = 12. Change one and the others must
    // follow.
    static constexpr int kStepsPerParade = 12; // maxTime 3 s

    // Brings the game to the moment just before the first release. A fatal failure in a helper
    // leaves that helper alone, hence the explicit check before going on.
    void Start() {
        FiveWords();
        AwaitPlayPanel();
        if (HasFatalFailure()) return;
        // The fixed step equals the step length the tests use, so one Step counts as one fixed
        // step.
        engine::Time::fixedDeltaTime(kStep);
        Words().maxTime = 3.0f;
        Tap(*Manager().play_btn->gameObject());
        ASSERT_TRUE(Await([] { return Manager().gameStart; }));
        ASSERT_EQ(Words().index, 0) << "released before the first fixed step of the run";
    }

    void Steps(int count) { Step(count, kStep); }
    static engine::GameObject& Easy(std::size_t k) { return *Words().paradeEasyList.at(k); }
};

TEST_F(ParadeReleaseTest, TheFirstParadeLeavesAtOnceAndTheNextAfterTheInterval) {
    Start();
    Steps(1);
    EXPECT_EQ(Words().index, 1);
    EXPECT_TRUE(Easy(0).activeSelf());
    // Eleven steps are 2.75 s after the release, one step short of the interval.
    Steps(kStepsPerParade - 1);
    EXPECT_EQ(Words().index, 1);
    Steps(1);
    EXPECT_EQ(Words().index, 2);
    EXPECT_TRUE(Easy(1).activeSelf());
}

TEST_F(ParadeReleaseTest, AParadeStillOnScreenIsSkippedForAWholeInterval) {
    Start();
    Steps(1);
    // Index 1 names the parade whose turn is next, so showing it by hand blocks exactly that
    // release.
    Easy(1).SetActive(true); // still on its way across when its turn comes
    Steps(kStepsPerParade);
    EXPECT_EQ(Words().index, 1);
    // Hiding it right after the missed turn brings nothing forward: the countdown has begun again,
    // and twelve more steps are needed.
    Easy(1).SetActive(false);
    Steps(kStepsPerParade - 1);
    EXPECT_EQ(Words().index, 1);
    Steps(1);
    EXPECT_EQ(Words().index, 2);
}

TEST_F(ParadeReleaseTest, TheNinthParadeSpeedsUpAndShowsTheNotice) {
    Start();
    // Skips most of the stage: one more release is left before the turn that ends it.
    Words().index = RunningGame::WordsManager::kParadesPerStage - 2;
    Steps(1);
    EXPECT_FALSE(Words().isNormalStage);
    EXPECT_EQ(Moveleft::GlobalSpeed, 1.0f);
    // This turn switches the stage instead of releasing: the index goes back to 0 and the speed
    // from 1 to 1.25.
    Steps(kStepsPerParade);
    EXPECT_TRUE(Words().isNormalStage);
    EXPECT_EQ(Words().index, 0);
    EXPECT_FLOAT_EQ(Moveleft::GlobalSpeed, 1.25f);
    EXPECT_FLOAT_EQ(CZParallax::GlobalSpeed, 1.25f);
    Steps(1);
    EXPECT_GT(Manager().notice->transform()->localScale().x, 0.0f);
    // The normal stage releases from the normal list.
    Steps(kStepsPerParade - 1);
    // 1 + 11 steps after the switch make a full interval, so the first normal parade leaves now.
    EXPECT_TRUE(Words().paradeNormalList.at(0)->activeSelf());
    EXPECT_EQ(Words().index, 1);
}

TEST_F(ParadeReleaseTest, NothingIsReleasedOnceTheRunIsOver) {
    Start();
    Steps(1);
    Manager().gameStart = false;
    Steps(3 * kStepsPerParade);
    EXPECT_EQ(Words().index, 1);
}

TEST_F(ParadeReleaseTest, ACollectedCoinComesBackWithItsParade) {
    Start();
    Steps(1);
    engine::GameObject& parade = Easy(0);
    engine::GameObject* coin = parade.transform()->GetChild(0)->gameObject();
    // Guards the choice of child 0: hiding some other child would let the test pass without
    // proving anything about coins.
    ASSERT_EQ(coin->name(), RunnerTags::kCoin);
    coin->SetActive(false);
    // Waits for the parade to scroll to its end and hide itself, which is the moment its children
    // are restored.
    ASSERT_TRUE(RunUntil([&] { return !parade.activeSelf(); }, 100, kStep));
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(parade.transform()->localPosition(), engine::Vector3::zero());
}

} // namespace
