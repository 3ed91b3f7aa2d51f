/*
 * Plays the real game with parade releases held back and checks what the runner does: jumping,
 * standing on platforms, touching things and using items. Things are either placed on the runner,
 * so that physics reports the touch, or handed to CollectItems from a distance, so that the call
 * alone collects them. Effects are read from the runner's flags, the shared scroll speeds, the
 * stamina bar and the count of feedbacks played. Timed effects are stepped in quarter seconds,
 * short ones in default steps of 0.02 s.
 */
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/Magnet.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/OnewayPlatform.h"
#include "games/runner/runner/ProgressBar.h"
#include "games/runner/runner/RunnerTags.h"
#include "tests/games/runner/RunnerFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/ui/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PlatformEffector2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using runner_testing::RunnerFixture;
using RunningGame::PlayerManager;

// The run on, with no parade released: the runner alone on the ground.
class PlayerTest : public RunnerFixture {
protected:
    void Start() {
        FiveWords();
        AwaitPlayPanel();
        if (HasFatalFailure()) return;
        // Adding time to minus infinity leaves it there, so the interval is never reached and no
        // parade gets in the way. It is set before the tap, because the first parade would
        // otherwise leave as soon as the run starts.
        Words().timer = -std::numeric_limits<float>::infinity();
        Tap(*Manager().play_btn->gameObject());
        ASSERT_TRUE(Await([] { return Manager().gameStart; }));
        // The tests measure jumps and positions from the ground, so the runner has to have landed
        // first.
        AwaitLanding();
    }

    // One second of sound: 8000 samples at 8000 a second, one channel. Each call makes a clip of
    // its own, and Played tells clips apart by pointer, not by name.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        return engine::AudioClip::Create(name, 8000, 1, 8000, false);
    }
    // Whether some audio source was given the clip to play.
    static bool Played(const std::shared_ptr<engine::AudioClip>& clip) {
        for (auto* source : engine::Object::FindObjectsOfType<engine::AudioSource>(true))
            if (source->clip() == clip) return true;
        return false;
    }
    // Taps the area on screen instead of calling the jump, so the way from input to runner is
    // tested too.
    void TapToJump() { Tap(*engine::GameObject::Find("RunnerCanvas/JumpArea")); }

    // A thing of the course at the runner, with its trigger.
    static engine::GameObject* At(const std::string& name, const char* tag, engine::Vector2 offset = {}) {
        // The place is taken from where the runner is now, and the thing does not scroll. A small
        // offset makes them touch; the tests use 8 units to keep them apart when they call
        // CollectItems themselves, so nothing is collected twice.
        engine::GameObject* thing = engine::GameObject::Create(name);
        thing->tag(tag);
        const engine::Vector3 runner = Player().transform()->position();
        thing->transform()->position({runner.x + offset.x, runner.y + offset.y, 0.0f});
        auto* box = thing->AddComponent<engine::BoxCollider2D>();
        box->size({0.5f, 0.5f});
        box->isTrigger(true);
        return thing;
    }
    static float Stamina() { return Manager().progressBar->Value(); }
    // Rounds to the nearest whole number of steps, as the cast alone would lose one if the
    // quotient came out just below: 3.75 / 0.25 + 0.5 = 15.5, cut to 15.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kQuarter + 0.5f), kQuarter); }

    // A quarter has an exact binary form, so sums of steps hit whole and half seconds without
    // drift.
    static constexpr float kQuarter = 0.25f;
};

TEST_F(PlayerTest, TwoJumpsWithTheirSoundsAndAThirdTapIgnored) {
    Start();
    PlayerManager& player = Player();
    // Two separate clips, so that the sounds of the first and second jump can be told apart.
    player.jumpingFX1 = Clip("jump1");
    player.jumpingFX2 = Clip("jump2");
    ASSERT_EQ(player.maxJump, 2);
    TapToJump();
    EXPECT_EQ(player.jumpCount, 1);
    // Read straight after the tap, before gravity has taken anything off the jump's speed.
    EXPECT_FLOAT_EQ(player.Body()->velocity().y, static_cast<float>(player.jumpForce));
    EXPECT_TRUE(Played(player.jumpingFX1));
    EXPECT_FALSE(Played(player.jumpingFX2));
    EXPECT_FALSE(player.isGrounded);
    EXPECT_EQ(player.anim->GetInteger("JumpCount"), 1);
    Step(5);
    TapToJump();
    EXPECT_EQ(player.jumpCount, 2);
    EXPECT_TRUE(Played(player.jumpingFX2));
    Step(5);
    // Taken just before the third tap. A jump would lift the speed back up to jumpForce, whereas
    // an ignored tap can at most leave it to fall further.
    const float falling = player.Body()->velocity().y;
    TapToJump();
    EXPECT_EQ(player.jumpCount, 2);
    EXPECT_LE(player.Body()->velocity().y, falling);
    // Two feedbacks for three taps: the ignored one gives no sign either.
    EXPECT_EQ(engine::FeedbackPlayer::PlayedCount("JumpFeedback"), 2u);
    AwaitLanding();
    // Landing gives both jumps back.
    EXPECT_EQ(player.jumpCount, 0);
    EXPECT_TRUE(player.onFloor);
    EXPECT_EQ(player.anim->GetInteger("JumpCount"), 0);
}

TEST_F(PlayerTest, StandsOnAOneWayPlatformAfterPassingItFromBelow) {
    Start();
    PlayerManager& player = Player();
    // Fixed here so that the jump's height suits the platform placed 1.3 units up, whatever the
    // runner's own value is.
    player.jumpForce = 10;
    engine::GameObject* platform = engine::GameObject::Create("Platform");
    platform->tag(RunnerTags::kOneWayPlatform);
    const engine::Vector3 runner = player.transform()->position();
    platform->transform()->position({runner.x, runner.y + 1.3f, 0.0f});
    auto* box = platform->AddComponent<engine::BoxCollider2D>();
    box->size({3.0f, 0.3f});
    // The effector acts on this collider only with the flag set; without it the platform would be
    // solid from below and stop the jump.
    box->usedByEffector(true);
    platform->AddComponent<engine::PlatformEffector2D>();
    TapToJump();
    AwaitLanding();
    // Landed, yet not on the floor: onFloor tells the ground from a platform.
    EXPECT_FALSE(player.onFloor);
    EXPECT_GT(player.transform()->position().y, runner.y + 1.3f);
    auto* oneWay = player.GetComponent<RunningGame::OnewayPlatform>();
    EXPECT_EQ(oneWay->currenOnewayPlatform.get(), platform);
    // For a quarter second the runner and the platform ignore each other, and the runner drops.
    auto* own = player.GetComponent<engine::BoxCollider2D>();
    const float standing = player.transform()->position().y;
    // A coroutine runs up to its first wait when started, so the collision is already off on the
    // next line.
    oneWay->StartCoroutine(oneWay->DisableCollision());
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(own, box));
    // 12 * 0.02 = 0.24 s, just inside the quarter second; the two steps further down bring it to
    // 0.28 s, just past it.
    Step(12);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(own, box));
    EXPECT_LT(player.transform()->position().y, standing - 0.1f);
    Step(2);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(own, box));
}

// One touch and its outcome. The name serves both the thing and the test's suffix, so it has to be
// unique in the table.
struct TouchCase {
    const char* name;
    const char* tag;
    bool boosting;
    bool giant;
    float stamina;   // change of the bar
    bool staysShown; // the touched thing
    bool hurts;
};

class PlayerTouchTest : public PlayerTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(PlayerTouchTest, ReactsByTag) {
    const TouchCase& c = GetParam();
    Start();
    PlayerManager& player = Player();
    // The states are set directly instead of through items, so no countdown runs and the scroll
    // speeds stay as they are.
    player.IsBoosting = c.boosting;
    player.IsScaleUp = c.giant;
    // Half full leaves room for the bar to move either way without meeting a limit.
    Manager().progressBar->progressBar->value(50.0f);
    engine::GameObject* thing = At(c.name, c.tag, {0.0f, 0.5f});
    Step(2);
    // The tolerance allows for a slight change of the bar during the two steps.
    EXPECT_NEAR(Stamina(), 50.0f + c.stamina, 0.05f);
    EXPECT_EQ(thing->activeSelf(), c.staysShown);
    // Exactly one feedback of each kind, even though the thing goes on overlapping the runner for
    // a second step.
    EXPECT_EQ(engine::FeedbackPlayer::PlayedCount("HitFeedback"), c.hurts ? 1u : 0u);
    EXPECT_EQ(engine::FeedbackPlayer::PlayedCount("LandingFeedback"), c.hurts ? 1u : 0u);
}

// The rows set an order among the states. A giant smashes what it touches, boosting or not, and
// the thing disappears. Boosting alone passes through and leaves it. With neither, the touch costs
// 4 stamina and the thing stays.
INSTANTIATE_TEST_SUITE_P(
    Course, PlayerTouchTest,
    testing::Values(TouchCase{"Obstacle", RunnerTags::kObstacle, false, false, -4.0f, true, true},
                    TouchCase{"Weapon", RunnerTags::kWeapon, false, false, -4.0f, true, true},
                    TouchCase{"Monster", RunnerTags::kMonster, false, false, -4.0f, true, true},
                    TouchCase{"GiantSmashes", RunnerTags::kObstacle, false, true, 0.0f, false, false},
                    TouchCase{"FastGiantSmashes", RunnerTags::kMonster, true, true, 0.0f, false, false},
                    TouchCase{"FastPasses", RunnerTags::kObstacle, true, false, 0.0f, true, false}),
    [](const testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, AGiantShowsTheBangForAMoment) {
    Start();
    Player().IsScaleUp = true;
    At("Obstacle", RunnerTags::kObstacle, {0.0f, 0.5f});
    Step(2);
    ASSERT_TRUE(Player().bangFX->gameObject()->activeSelf());
    Step(8); // 0.16 s
    EXPECT_TRUE(Player().bangFX->gameObject()->activeSelf());
    // 0.2 s after the bang was first seen; it was still there at 0.16 s, so it goes out between
    // the two.
    Step(2);
    EXPECT_FALSE(Player().bangFX->gameObject()->activeSelf());
}

TEST_F(PlayerTest, AWordIsSpokenShownAndRefillsTheBar) {
    Start();
    // Begins after Start, so nothing spoken earlier can satisfy the check below.
    testing_support::LogCapture logs;
    Manager().progressBar->progressBar->value(50.0f);
    // Has to be a word of this run, because the panel holds entries for those and is looked up by
    // the word.
    const std::string word = Manager().item_selection.front().word;
    engine::GameObject* thing = At("Word", RunnerTags::kWord, {0.0f, 0.5f});
    // The word is read from this component, not from the object's name, which here is just "Word".
    thing->AddComponent<ItemHandle>()->objName = word;
    Step(2);
    // A word is worth 8: 50 + 8 = 58.
    EXPECT_NEAR(Stamina(), 58.0f, 0.05f);
    EXPECT_FALSE(thing->activeSelf());
    EXPECT_TRUE(logs.Contains("[TTS] Speak '" + word));
    EXPECT_EQ(Manager().collect_item_panel->itemObjects.at(word)->amount, 1);
    EXPECT_EQ(engine::FeedbackPlayer::PlayedCount("GetItemFeedback"), 1u);
}

TEST_F(PlayerTest, ACoinCountsOnTheCounter) {
    Start();
    // Items share one tag and are told apart by name, so the name has to be the coin's.
    engine::GameObject* coin = At(RunnerTags::kCoin, RunnerTags::kItem, {0.0f, 0.5f});
    Step(2);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(Manager().coinCount, 1);
    EXPECT_EQ(Manager().coinCountText->text(), "X 1");
}

// A boost counts down in whole seconds of game time.
TEST_F(PlayerTest, ABoostOfThreeAndAHalfSecondsLastsFour) {
    Start();
    PlayerManager& player = Player();
    // The expected four seconds follow from this value, so a changed setting is reported here
    // first.
    ASSERT_EQ(player.timeToBoost, 3.5f);
    player.CollectItems(At(RunnerTags::kBooster, RunnerTags::kItem, {8.0f, 0.0f}));
    EXPECT_TRUE(player.IsBoosting);
    EXPECT_EQ(Moveleft::GlobalSpeed, 2.0f);
    EXPECT_EQ(CZParallax::GlobalSpeed, 2.0f);
    // While boosting the runner gives up its player tag; it has it back when the boost ends.
    EXPECT_EQ(player.gameObject()->tag(), RunnerTags::kUntagged);
    // After whole seconds 3.5 goes to 2.5, 1.5, 0.5 and -0.5, so the boost ends at 4 s and is
    // still on at 3.75 s.
    Seconds(3.75f);
    EXPECT_TRUE(player.IsBoosting);
    Seconds(0.25f);
    EXPECT_FALSE(player.IsBoosting);
    EXPECT_EQ(Moveleft::GlobalSpeed, 1.0f);
    EXPECT_EQ(player.gameObject()->tag(), RunnerTags::kPlayer);
}

TEST_F(PlayerTest, ASecondBoostRestartsTheCountdown) {
    Start();
    PlayerManager& player = Player();
    player.CollectItems(At(RunnerTags::kBooster, RunnerTags::kItem, {8.0f, 0.0f}));
    Seconds(2.0f);
    player.CollectItems(At(RunnerTags::kBooster, RunnerTags::kItem, {8.0f, 0.0f}));
    // 5.75 s after the first boost, which alone would have ended at 4 s; the second one counts its
    // own four seconds from 2 s on.
    Seconds(3.75f);
    EXPECT_TRUE(player.IsBoosting);
    Seconds(0.25f);
    EXPECT_FALSE(player.IsBoosting);
    // The second boost began at speed 2, and that must not be kept as the speed to return to.
    EXPECT_EQ(Moveleft::GlobalSpeed, 1.0f) << "the speed before the first boost";
}

TEST_F(PlayerTest, TheSceneryStaysStillWhenABoostOutlastsTheRun) {
    Start();
    Player().CollectItems(At(RunnerTags::kBooster, RunnerTags::kItem, {8.0f, 0.0f}));
    // Ends the run in the middle of the boost. The 5 s that follow cover the boost's own end at 4
    // s, which must not set the stopped world moving again.
    Manager().EndGame();
    Seconds(5.0f);
    EXPECT_FALSE(Player().IsBoosting);
    EXPECT_EQ(Moveleft::GlobalSpeed, 0.0f);
    EXPECT_EQ(CZParallax::GlobalSpeed, 0.0f);
}

TEST_F(PlayerTest, AGiantGrowsAndShrinksBack) {
    Start();
    PlayerManager& player = Player();
    player.CollectItems(At(RunnerTags::kScaleUp, RunnerTags::kItem, {8.0f, 0.0f}));
    EXPECT_EQ(player.transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // Long enough for the giant to shrink back to its normal size.
    Seconds(4.0f);
    EXPECT_FALSE(player.IsScaleUp);
    EXPECT_EQ(player.transform()->localScale(), engine::Vector3::one());
}

// A flight at speed 1: background 1.15, objects 1.3; both 1.3 after it, with the jump values back.
TEST_F(PlayerTest, AFlightSpeedsUpAndRestoresTheJumps) {
    Start();
    PlayerManager& player = Player();
    // Kept to compare with later, since the flight overwrites both values.
    const int force = player.jumpForce;
    const int jumps = player.maxJump;
    player.CollectItems(At(RunnerTags::kJetPack, RunnerTags::kItem, {8.0f, 0.0f}));
    EXPECT_TRUE(player.IsAirBoost);
    EXPECT_FLOAT_EQ(CZParallax::GlobalSpeed, 1.15f);
    EXPECT_FLOAT_EQ(Moveleft::GlobalSpeed, 1.3f);
    EXPECT_EQ(player.jumpForce, 18);
    // The largest int: in effect there is no limit on jumps during a flight.
    EXPECT_EQ(player.maxJump, 2147483647);
    EXPECT_TRUE(player.airJetPack->activeSelf());
    EXPECT_TRUE(Manager().flyingCollider->gameObject()->activeSelf());
    EXPECT_EQ(Manager().flyingCollider->size(), (engine::Vector2{40.0f, 1.0f}));
    // A second jetpack in flight speeds up again and keeps the values of before the first.
    Seconds(2.0f);
    player.CollectItems(At(RunnerTags::kJetPack, RunnerTags::kItem, {8.0f, 0.0f}));
    // 1.15 + 0.15 = 1.3 and 1.15 + 0.3 = 1.45, the same gains as the first flight made over 1.
    EXPECT_FLOAT_EQ(CZParallax::GlobalSpeed, 1.3f);
    EXPECT_FLOAT_EQ(Moveleft::GlobalSpeed, 1.45f);
    // A full flight time counted from the second jetpack, so the first one's end, 2 s earlier,
    // must not have ended the flight for good.
    Seconds(player.timeToJumpPack);
    EXPECT_FALSE(player.IsAirBoost);
    // The scenery catches up with the objects' speed instead of dropping back to 1.
    EXPECT_FLOAT_EQ(CZParallax::GlobalSpeed, 1.45f);
    EXPECT_FLOAT_EQ(Moveleft::GlobalSpeed, 1.45f);
    // The values from before the first jetpack, not the 18 and the largest int that were in force
    // when the second was collected.
    EXPECT_EQ(player.jumpForce, force);
    EXPECT_EQ(player.maxJump, jumps);
    EXPECT_FALSE(player.airJetPack->activeSelf());
    EXPECT_FALSE(Manager().flyingCollider->gameObject()->activeSelf());
}

TEST_F(PlayerTest, TheMagnetPullsOneCoinAtATime) {
    Start();
    PlayerManager& player = Player();
    auto* magnet = player.magneter->GetComponent<RunningGame::Magnet>();
    // A weak pull keeps the copy far from the centre while the second coin is tried.
    magnet->drainForce = 1.0f;
    player.CollectItems(At(RunnerTags::kMagnet, RunnerTags::kItem, {8.0f, 0.0f}));
    EXPECT_TRUE(player.magneter->activeSelf());
    // 60 * 0.02 = 1.2 s for the magnet to grow, so that a coin 3 units away is within its reach.
    Step(60); // grown to its full size
    const engine::Vector3 centre = player.magneter->transform()->position();
    auto coinAt = [&](engine::Vector2 offset) {
        // Made from the magnet's own template, then renamed, because the name is what marks it as
        // a coin.
        engine::GameObject* coin = engine::Object::Instantiate(magnet->coinTemplate);
        coin->name(RunnerTags::kCoin); // as the coins of a parade are named
        coin->transform()->position({centre.x + offset.x, centre.y + offset.y, 0.0f});
        coin->SetActive(true);
        return coin;
    };
    engine::GameObject* first = coinAt({3.0f, 0.0f});
    Step(2);
    // The coin itself is hidden at once, and a copy, held in moveRoutine, travels to the runner in
    // its place.
    ASSERT_FALSE(first->activeSelf());
    ASSERT_TRUE(magnet->moveRoutine);
    engine::GameObject* pulled = magnet->moveRoutine.get();
    // The pulled copy is still more than 2 units away: the next coin waits where it is.
    engine::GameObject* second = coinAt({0.0f, 3.0f});
    Step(2);
    EXPECT_TRUE(second->activeSelf());
    // Still the same copy: the second coin did not replace it.
    EXPECT_EQ(magnet->moveRoutine.get(), pulled);
    EXPECT_GT(engine::Vector3::Distance(pulled->transform()->position(), centre), 2.0f);
    // Within 2 units a new coin may start; within 0.1 the copy is picked up.
    magnet->drainForce = 60.0f;
    const int coins = Manager().coinCount;
    ASSERT_TRUE(Await([&] { return Manager().coinCount == coins + 1; }, 50));
    // Cleared by the pick-up, which leaves the magnet free for the next coin.
    EXPECT_FALSE(magnet->moveRoutine);
    engine::GameObject* third = coinAt({0.0f, -3.0f});
    Step(2);
    EXPECT_FALSE(third->activeSelf());
    EXPECT_TRUE(magnet->moveRoutine);
}

// A bar value with the fill colour and the face it should give; mood is an index into the bar's
// sprites.
struct ColourCase {
    float value;
    engine::Color colour;
    std::size_t mood;
};

class StaminaColourTest : public PlayerTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(StaminaColourTest, FollowsWhatIsLeft) {
    Start();
    RunningGame::ProgressBar& bar = *Manager().progressBar;
    // The values in the table are points of 100, so this limit must hold for the bands to mean the
    // same.
    ASSERT_EQ(bar.maxTime, 100.0f);
    bar.progressBar->value(GetParam().value);
    // Called directly, so colour and face follow from exactly the value set, with no step in
    // between to change it.
    bar.Refresh();
    EXPECT_EQ(bar.fill->color(), GetParam().colour);
    EXPECT_EQ(bar.feelImage->sprite(), bar.sprites.at(GetParam().mood));
    // Even 0.01 left keeps the run going; it takes an empty bar to end it.
    EXPECT_TRUE(Manager().gameStart);
}

// Each pair sits on either side of a limit: 50 is still green and 49.99 yellow, 30 still yellow
// and 29.99 red. A limit belongs to the band above it.
INSTANTIATE_TEST_SUITE_P(Bands, StaminaColourTest,
                         testing::Values(ColourCase{30.0f, RunningGame::ProgressBar::kYellow, 1},
                                         ColourCase{29.99f, RunningGame::ProgressBar::kRed, 2},
                                         ColourCase{50.0f, RunningGame::ProgressBar::kGreen, 0},
                                         ColourCase{49.99f, RunningGame::ProgressBar::kYellow, 1},
                                         ColourCase{0.01f, RunningGame::ProgressBar::kRed, 2}));

TEST_F(PlayerTest, AnEmptyBarEndsAFlightAndTheRun) {
    Start();
    PlayerManager& player = Player();
    player.CollectItems(At(RunnerTags::kJetPack, RunnerTags::kItem, {8.0f, 0.0f}));
    // Takes more than the bar can hold, to show that the value stops at 0 instead of going below.
    Manager().DecreaseStamina(200.0f);
    Step(1);
    RunningGame::ProgressBar& bar = *Manager().progressBar;
    EXPECT_EQ(bar.currentValue, 0.0f);
    // The fourth face is that of the empty bar; the coloured bands above use 0 to 2.
    EXPECT_EQ(bar.feelImage->sprite(), bar.sprites.at(3));
    // The flight is cut short with the bar, long before its own time is up, so neither the jetpack
    // nor the flying collider stays behind.
    EXPECT_FALSE(player.airJetPack->activeSelf());
    EXPECT_FALSE(Manager().flyingCollider->gameObject()->activeSelf());
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(Manager().gameStart);
}

} // namespace
