/*
 * Drives the pump and scratch mini-games, built from their templates, with simulated touches and
 * counted frames. OpenPump has to come first in a pump test, because it sets the pump pointer that
 * the gauge, reward and stroke helpers read. Strokes raise the gauge and idle frames drain it, so
 * the expected values follow from the number of strokes and frames. The scratch test needs no
 * pump: it makes its own camera and sets the touches directly.
 */
#include "activities/cards/minigames/MiniGamesTemplate.h"
#include "activities/cards/minigames/PumpPipeController.h"
#include "activities/cards/minigames/PumpingGameController.h"
#include "activities/cards/minigames/ScratchGameManager.h"
#include "activities/cards/minigames/pumpingReward.h"

#include "tests/activities/frame/FingerTap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "app/AppScenes.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

// Frames of 1/50 s: a stroke is a tap and the frames its animation takes to fill the gauge.
class MiniGamesTest : public testing_support::EngineFixture {
protected:
    MiniGamesTest() {
        // Fixes the screen centre at (640, 360), the point where the scratch test puts its finger
        // down.
        engine::Screen::SetResolution(1280, 720);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        vorlex::RegisterAppScenes();
    }

    PumpingGameController& OpenPump() {
        engine::Canvas* canvas = QuorUI::MakeCanvas("Pump", 0);
        engine::GameObject* root = engine::Object::Instantiate(
            engine::ObjectTemplate::Find(MiniGamesTemplate::kPumpTemplate), canvas->transform());
        pump = root->GetComponentInChildren<PumpingGameController>();
        Step();
        return *pump;
    }

    float Gauge() const { return pump->currentPump->FillAmount(); }
    engine::GameObject& Reward() const { return *pump->reward->gameObject(); }

    void Tap() {
        cards_testing::FingerTap(*pump->gameObject(), [this] { Step(); });
    }
    // A tap, then the frames until its stroke has filled the gauge.
    void Stroke() {
        Tap();
        Step(6);
    }
    // Adds no stroke when the gauge is already full, so a following Tap is the one that lands on a
    // full gauge.
    void FillUp() {
        while (Gauge() < 1.0f) Stroke();
    }

    PumpingGameController* pump = nullptr;
};

TEST_F(MiniGamesTest, TwentyStrokesFillTheGaugeAndATapOnAFullOnePopsTheRewardsInTurn) {
    OpenPump();
    EXPECT_EQ(Gauge(), 0.0f);
    EXPECT_FALSE(Reward().activeSelf());
    EXPECT_FALSE(pump->confirmNextBtn->gameObject()->activeSelf());
    EXPECT_TRUE(pump->slider->activeSelf());
    for (int stroke = 1; stroke <= 19; ++stroke) Stroke();
    // Each stroke adds 0.05, so 19 strokes give 0.95 and the twentieth reaches 1.
    EXPECT_NEAR(Gauge(), 0.95f, 1e-5);
    EXPECT_LT(Gauge(), 1.0f);
    Stroke();
    EXPECT_GE(Gauge(), 1.0f);
    EXPECT_FLOAT_EQ(pump->currentPump->slider->value(), 1.0f);

    std::vector<std::shared_ptr<engine::Sprite>> shown;
    for (int reward = 0; reward < 4; ++reward) {
        // Does nothing in the first round, as the gauge is still full from the twenty strokes
        // above. Later rounds start from what the previous reward tap pumped in.
        FillUp();
        Tap();
        // Emptied at once; the stroke of that tap then starts filling it again.
        EXPECT_EQ(Gauge(), 0.0f) << reward;
        ASSERT_TRUE(Reward().activeSelf()) << reward;
        shown.push_back(pump->reward->image->sprite());
        // 60 frames are 1.2 s: long enough for the reward to hide again, yet shorter than the 2 s
        // hold, so the gauge does not start draining here.
        Step(60);
        EXPECT_FALSE(Reward().activeSelf()) << reward;
    }
    const auto& items = pump->itemsInfo;
    // The fourth reward shows the first item's sprite again, so the turn wraps round after the
    // third.
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<engine::Sprite>>{items[0].sprite, items[1].sprite, items[2].sprite,
                                                                   items[0].sprite}));
}

TEST_F(MiniGamesTest, AFullGaugeWithoutRewardsStaysFull) {
    OpenPump();
    // With no items left, the tap on the full gauge must neither empty it nor show a reward.
    pump->itemsInfo.clear();
    FillUp();
    Tap();
    EXPECT_GE(Gauge(), 1.0f);
    EXPECT_FALSE(Reward().activeSelf());
}

TEST_F(MiniGamesTest, TheGaugeHoldsTwoSecondsAfterTheLastStrokeThenDrainsEveryFrame) {
    OpenPump();
    for (int stroke = 0; stroke < 10; ++stroke) Stroke();
    const float full = Gauge();
    EXPECT_NEAR(full, 0.5f, 1e-5);
    // The last finger went down 7 frames ago; the hold ends 100 frames (2 s) after it.
    Step(90);
    EXPECT_EQ(Gauge(), full);
    // 7 frames since the last finger went down plus the 90 just stepped make 97, still inside the
    // 100-frame hold.
    int frames = 97;
    int draining = 0;
    float previous = Gauge();
    while (Gauge() > 0.0f && draining < 100) {
        Step();
        ++frames;
        // Frames without a change count toward the hold but not toward the drain.
        if (Gauge() == previous) continue;
        if (draining == 0) {
            EXPECT_GE(frames, 100);
            EXPECT_LE(frames, 102);
        }
        // The last step only takes what is left.
        if (Gauge() > 0.0f) EXPECT_NEAR(previous - Gauge(), 0.01f, 1e-5) << draining;
        else EXPECT_LE(previous, 0.01f + 1e-5f);
        previous = Gauge();
        ++draining;
    }
    EXPECT_EQ(Gauge(), 0.0f);
    // Half a gauge at 0.01 a frame takes 50 frames; one frame either way allows for float
    // rounding, which can leave a tiny remainder for an extra step.
    EXPECT_NEAR(draining, 50, 1);
}

TEST_F(MiniGamesTest, ShowingTheNextButtonHidesTheGaugeAndStrokesBounceIt) {
    OpenPump();
    bool called = false;
    pump->ShowButtonNextGame([&] { called = true; });
    // Checked before any frame is stepped, so the callback has to run inside ShowButtonNextGame
    // itself.
    EXPECT_TRUE(called);
    EXPECT_TRUE(pump->confirmNextBtn->gameObject()->activeSelf());
    EXPECT_FALSE(pump->slider->activeSelf());
    EXPECT_FALSE(pump->text->activeSelf());
    Stroke();
    EXPECT_TRUE(pump->confirmRect->GetCurrentAnimatorStateInfo(0).IsName("Bounce"));
}

TEST_F(MiniGamesTest, ScratchingLaysOnePiecePerNewSpot) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic(true);
    engine::GameObject* root =
        engine::Object::Instantiate(engine::ObjectTemplate::Find(MiniGamesTemplate::kScratchTemplate));
    auto* game = root->GetComponent<ScratchGameManager>();
    testing_support::LogCapture log;

    // The touch stays set after the call returns, so successive calls make one unbroken scratch.
    // Its phase remains Stationary even when the position jumps.
    auto hold = [&](engine::Vector2 position, int frames) {
        engine::Touch touch;
        touch.position = position;
        touch.phase = engine::TouchPhase::Stationary;
        engine::Input::SetTouches({touch});
        Step(frames);
    };
    // Ten frames on one spot lay a single piece; the screen centre comes out as (0.00, 0.00) in
    // the log.
    hold({640, 360}, 10);
    EXPECT_EQ(game->pieces.size(), 1u);
    EXPECT_TRUE(log.Contains("Destroy : (0.00, 0.00)"));
    // Moves 40 pixels right per frame, from x 680 to 840. Five new spots add five pieces to the
    // first, making six.
    for (int step = 1; step <= 5; ++step) hold({640.0f + 40.0f * step, 360.0f}, 1);
    EXPECT_EQ(game->pieces.size(), 6u);
    EXPECT_EQ(game->piecesParent->childCount(), 6);
    // Lifting the finger adds no piece and keeps the six already laid; the log then has to contain
    // their count.
    engine::Input::SetTouches({});
    Step(5);
    EXPECT_EQ(game->pieces.size(), 6u);
    EXPECT_TRUE(log.Contains("x : 6"));
}

} // namespace
