/*
 * Follows the reward screens from the end of a game to the next scene: flying coins, the counter,
 * the jewel credit and the repeat popup. Some tests open one panel or popup directly and step it
 * frame by frame; the last two play a whole activity whose game ends by itself. A frame is 0.02 s,
 * so the step counts stand for times and lie just before or just after the moment being checked.
 * The play mode, the story type and the rating flag are shared state that outlives a popup.
 */
#include "learning/ActivityBehaviour.h"
#include "learning/rewards/BazierCurveScript.h"
#include "tests/learning/LearningFixture.h"
#include "tests/learning/rewards/RewardsFixture.h"
#include "tests/support/LogCapture.h"

#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

namespace {

using Mode = ActivityDataManager::UnitInfoType;
using Story = ActivityDataManager::PlaygroundStoryType;

// The scene's activity: its one game ends a few frames after it starts.
class EndingGame : public ActivityBehaviour {
protected:
    // Frames count just once activity info is present, because && stops before the increment
    // otherwise. The counter equals 3 a single time, so NextActivity is called once even though
    // Update keeps running.
    void Update() override {
        if (_activityInfo && ++frames_ == 3) ActivityManager::Instance()->NextActivity(false);
    }

private:
    int frames_ = 0;
};

class RewardsTest : public rewards_testing::RewardsFixture<learning_testing::LearningFixture> {
protected:
    RewardsTest() {
        // The builder makes new objects when the scene loads, so an EndingGame starts with its
        // frame count at zero.
        engine::SceneManager::RegisterScene("QuizGame", [](engine::Scene) {
            engine::GameObject* root = engine::GameObject::Create("ActivityRoot");
            root->AddComponent<ActivityManager>();
            root->AddComponent<EndingGame>()->baseCanvas = root;
        });
        engine::ObjectTemplate::Register("Games/TestGame", [] { return engine::GameObject::Create("TestGame"); });
    }

    // Steps one frame, then keeps stepping only if the coin parent is not active yet. A panel that
    // never opens is reported as a failed expectation and is still returned.
    ResultParticleManage* OpenPanel() {
        engine::Object::Instantiate(ResultParticleManage::Template());
        Step();
        EXPECT_TRUE(Panel()->coinParent->activeSelf() || RunUntil([] { return Panel()->coinParent->activeSelf(); }));
        return Panel();
    }
    // Counts the flights that still exist; a coin leaves the count when its object is destroyed
    // after landing.
    std::size_t FlyingCoins() const {
        return engine::Object::FindObjectsOfType<BazierCurveScript>().size();
    }
};

TEST_F(RewardsTest, ACoinFlightTakesOneSecondToItsTargetAndLeavesTheSharedGeneratorAlone) {
    // Seeds the shared generator, notes its first value, then seeds it again. If the flight drew
    // from that generator, the value read at the end would differ from the noted one.
    engine::Random::InitState(42);
    const float expectedNext = engine::Random::value();
    engine::Random::InitState(42);
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    auto* flight = coin->AddComponent<BazierCurveScript>();
    flight->easing = EasingFunction::Ease::Linear;
    // The last argument is the delay: 0.5 s is the 25 frames stepped first.
    flight->StartCoroutine(flight->getPos(coin, {100.0f, 50.0f, 0.0f}, 0.5f));
    ASSERT_TRUE(engine::GameObject::Find("StartBazierCurve"));
    Step(25);  // the delay
    // 40 frames are 0.8 s of the one-second flight, so the coin is still short of x = 100. The 12
    // after them bring it to 1.04 s, past the end.
    Step(40);
    EXPECT_LT(coin->transform()->position().x, 100.0f);
    Step(12);
    // Compared exactly: the timer stops at 1 and does not keep the 0.04 s beyond it, which is what
    // lands the coin right on its target.
    EXPECT_EQ(flight->timer, 1.0f);
    EXPECT_FLOAT_EQ(coin->transform()->position().x, 100.0f);
    EXPECT_FLOAT_EQ(coin->transform()->position().y, 50.0f);
    // The helper object that marks the start of the curve must go with the flight, or each coin
    // would leave one behind.
    EXPECT_FALSE(engine::GameObject::Find("StartBazierCurve"));
    // The control height came from the flight's own sequence seeded with 1;
    // the shared sequence gives what it would have given without the flight.
    engine::RandomGenerator path(1);
    EXPECT_FLOAT_EQ(flight->p1.y, path.Range(-25.0f, 25.0f));
    EXPECT_EQ(engine::Random::value(), expectedNext);
}

TEST_F(RewardsTest, TheCollectButtonFliesTheCoinsIntoTheCounterWithoutCrediting) {
    ResultParticleManage* panel = OpenPanel();
    bool finished = false;
    panel->InitCoin(23, [&] { finished = true; });
    // 45 frames are 0.9 s and the counter is still hidden; ten more make 1.1 s and it is shown.
    Step(45);
    EXPECT_FALSE(panel->coinShowCount->gameObject()->activeSelf());
    Step(10);
    EXPECT_TRUE(panel->coinShowCount->gameObject()->activeSelf());
    EXPECT_EQ(panel->coinShowPanelText->text(), "x23");
    panel->coinNextButton->onClick().Invoke();
    // The second tap must have no effect. Were it to launch another flight, 20 coins would be
    // counted below instead of 10.
    panel->coinNextButton->onClick().Invoke();
    Step(1);
    // The coins in the air are fewer than the amount: 10 coins carry 23, and the counter still has
    // to end on the full 23.
    EXPECT_EQ(FlyingCoins(), 10u);
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_EQ(panel->coinShowText->text(), "23");
    EXPECT_EQ(panel->coinShowPanelText->text(), "x0");
    EXPECT_EQ(panel->textCoinIncrease->text(), "+23");
    Step(2);
    EXPECT_EQ(FlyingCoins(), 0u);
    // InitCoin is display alone; a credit sent from here would show up in this list.
    EXPECT_TRUE(Credits().empty());
}

// The older particle routines of the templates: the burst after its delay with a
// "CoinUp" per particle, and "Correct" after its own delay.
TEST_F(RewardsTest, TheOlderParticleRoutinesBurstAndSoundAfterTheirDelays) {
    ResultParticleManage* panel = OpenPanel();
    // Sounds are observed through the log, so a sound manager has to exist before the routines ask
    // for one.
    engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
    panel->coinParticle = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
    // Clears whatever the new particle system has emitted, so the count starts at zero and the
    // later 3 comes from the burst.
    panel->coinParticle->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    panel->coinValue = 3;
    testing_support::LogCapture log;
    // Counts log entries that end in a colon and the key. The colon keeps a key from matching the
    // tail of a longer one.
    auto heard = [&](const std::string& key) {
        std::size_t count = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.ends_with(":" + key)) ++count;
        return count;
    };
    // Both routines start in the same frame, so their delays of 0.5 s and 1 s are measured from
    // one point by the steps below.
    panel->StartCoroutine(panel->PlayParticle(0.5f));
    panel->StartCoroutine(panel->PlaySoundAnimation(1.0f));
    Step(20); // 0.4 s
    EXPECT_EQ(heard("Explode"), 0u);
    EXPECT_EQ(panel->coinParticle->particleCount(), 0);
    Step(10); // 0.6 s
    EXPECT_EQ(heard("Explode"), 1u);
    EXPECT_EQ(heard("CoinUp"), 3u);
    EXPECT_EQ(panel->coinParticle->particleCount(), 3);
    EXPECT_EQ(heard("Correct"), 0u);
    Step(25); // 1.1 s
    EXPECT_EQ(heard("Correct"), 1u);
}

TEST_F(RewardsTest, ShowCoinCreditsAtOnceAndAnEmptyAmountOnlyCallsBack) {
    ResultParticleManage* panel = OpenPanel();
    int finished = 0;
    // With an amount of zero there are no coins to wait for, so the callback has run before
    // ShowCoin returns.
    panel->ShowCoin(0, 0, 0, true, true, [&] { ++finished; }, false);
    EXPECT_EQ(finished, 1);
    panel->ShowCoin(10, 20, 7, false, true, [&] { ++finished; }, false);
    // With raycastTarget off, the blocker lets taps through to what lies beneath the panel.
    EXPECT_FALSE(panel->blockRaycast->raycastTarget());
    EXPECT_FALSE(panel->smoke->activeSelf());
    Step(1);
    EXPECT_EQ(FlyingCoins(), 0u);
    ASSERT_TRUE(Await([&] { return !Credits().empty(); }));
    Step(45);
    // A small amount gets one coin per unit, 7 for 7, unlike the 10 coins that carry 23.
    EXPECT_EQ(FlyingCoins(), 7u);
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    EXPECT_EQ(panel->coinShowText->text(), "7");
    // Checked after the coins have landed, so a second credit sent at the end of the flight would
    // be noticed.
    EXPECT_EQ(Credits().size(), 1u);
    // The "+7" floats 35 units up over a second, then goes.
    ASSERT_EQ(panel->textObjectList.size(), 1u);
    // Held by Ref because the object is destroyed when its rise ends, while the test still has to
    // ask about it.
    engine::Ref<engine::GameObject> rising = panel->textObjectList.front();
    ASSERT_TRUE(rising && rising->activeInHierarchy());
    EXPECT_EQ(rising->GetComponent<engine::Text>()->text(), "+7");
    const float start = static_cast<engine::RectTransform*>(rising->transform())->anchoredPosition().y;
    Step(49); // 0.98 s
    ASSERT_TRUE(rising && rising->activeInHierarchy());
    EXPECT_NEAR(static_cast<engine::RectTransform*>(rising->transform())->anchoredPosition().y, start + 35.0f, 0.5f);
    // 51 frames make 1.02 s, just past the one-second rise.
    Step(2);
    EXPECT_FALSE(rising);
}

TEST_F(RewardsTest, AZerezorePanelFinishesAQuarterSecondAfterTheLastCoinWithoutThePlusText) {
    ResultParticleManage* panel = OpenPanel();
    panel->gameType = ResultParticleManage::GameType::Zerezore3V;
    bool finished = false;
    panel->ShowCoin(0, 0, 2, true, false, [&] { finished = true; }, false);
    // The counter reaching 2 marks the landing of the last coin, from which the quarter second is
    // measured.
    ASSERT_TRUE(RunUntil([&] { return panel->coinShowText->text() == "2"; }));
    // 11 frames are 0.22 s, still short of 0.25 s; two more make 0.26 s and the callback has come.
    Step(11);
    EXPECT_FALSE(finished);
    Step(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(panel->textCoinIncrease->text(), "");
}

TEST_F(RewardsTest, TheRepeatPopupCountsDownThenGoesOnByItself) {
    auto* popup = engine::Object::Instantiate(RepeatPopup::Template())->GetComponent<RepeatPopup>();
    popup->ShowPopup(false, 0, 0, 0);
    EXPECT_TRUE(popup->repeatBtn->gameObject()->activeInHierarchy());
    // The countdown lasts three seconds and is read just before each second ends: 49 frames are
    // 0.98 s, 99 are 1.98 s and 148 are 2.96 s, with "2", "1" and "0" on show. Up to four more
    // frames cross the 3 s mark and start the scene change.
    Step(49);
    EXPECT_EQ(popup->countTxt->text(), "2");
    Step(50);
    EXPECT_EQ(popup->countTxt->text(), "1");
    Step(49);
    EXPECT_EQ(popup->countTxt->text(), "0");
    EXPECT_FALSE(manager->IsLoading());
    ASSERT_TRUE(RunUntil([&] { return manager->IsLoading(); }, 4));
    EXPECT_EQ(manager->CurrentScene(), SceneName::newLearningPath);
    EXPECT_FALSE(StoreReview::isShow);
    Step();
    EXPECT_FALSE(Popup());
}

TEST_F(RewardsTest, GoingOnLeadsByPlayModeAndAskForARatingOnlyAtALessonsEnd) {
    // One way of leaving the popup: the mode and story set beforehand, whether the lesson ended,
    // and the scene and mode expected afterwards.
    struct Case {
        Mode mode;
        Story story;
        bool lessonEnded;
        SceneName scene;
        Mode modeAfter;
    };
    const Case cases[] = {
        {Mode::PLAYGROUND, Story::GAME, false, SceneName::MiniChatMenu, Mode::PLAYGROUND},
        {Mode::PLAYGROUND, Story::VIDEO, false, SceneName::newLearningPath, Mode::PLAYGROUND},
        {Mode::ONE_CLICK, Story::GAME, false, SceneName::newLearningPath, Mode::LEARNING_PATH},
        {Mode::LEARNING_PATH, Story::GAME, true, SceneName::newLearningPath, Mode::LEARNING_PATH},
    };
    // One-click play falls back to the learning path mode, while the playground keeps its own. The
    // case that ends a lesson stands last, so the rating flag it raises cannot reach the cases
    // that expect it unset.
    for (const Case& c : cases) {
        PlayerDataManager::Instance()->unitInfoType = c.mode;
        Store().StoryType(c.story);
        auto* popup = engine::Object::Instantiate(RepeatPopup::Template())->GetComponent<RepeatPopup>();
        popup->ShowPopup(c.lessonEnded, 0, 0, 0);
        popup->endActivityBtn->onClick().Invoke();
        EXPECT_EQ(manager->CurrentScene(), c.scene);
        EXPECT_EQ(PlayerDataManager::Instance()->unitInfoType, c.modeAfter);
        EXPECT_EQ(StoreReview::isShow, c.lessonEnded);
        // Lets the scene change finish, so that the next popup does not ask for a scene while one
        // is loading.
        ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading(); }));
    }
}

TEST_F(RewardsTest, ALearningPathGameEndsInCoinsJewelsThePopupAndTheHomeScene) {
    LoadPath("[]");
    // Loads the quiz scene, where EndingGame ends the game after three frames; CollectCoins then
    // waits for the coin screen that follows.
    ActivityManager::Instance()->StartActivity(false);
    CollectCoins();
    ASSERT_TRUE(Await([&] { return !Credits().empty(); }));
    EXPECT_NE(Credits()[0].find("3"), std::string::npos);
    const auto saves = On("/api/learningpath/user");
    ASSERT_FALSE(saves.empty());
    EXPECT_NE(saves.back().body.find("a0"), std::string::npos);
    // The path has already moved on to a2 while the popup keeps index 0 of the finished activity.
    // Repeating relies on this difference.
    EXPECT_EQ(ActiveId(), "a2");
    ASSERT_TRUE(Await([] { return Popup() != nullptr; }));
    EXPECT_EQ(Popup()->_activityIndex, 0);
    // Nobody taps the popup, so the limit leaves time for its countdown. The manager names the new
    // scene as soon as the load begins; the engine's active scene follows later and is awaited
    // separately.
    ASSERT_TRUE(RunUntil([&] { return manager->CurrentScene() == SceneName::newLearningPath; }, 400));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "newLearningPath"; }));
}

TEST_F(RewardsTest, RepeatingRestartsTheFinishedActivityInItsScene) {
    LoadPath("[]");
    ActivityManager::Instance()->StartActivity(false);
    CollectCoins();
    EXPECT_EQ(ActiveId(), "a2");
    // Repeating has to undo the advance made when the game ended: the active activity goes from a2
    // back to a0 before the scene loads again.
    Popup()->repeatBtn->onClick().Invoke();
    EXPECT_EQ(ActiveId(), "a0");
    EXPECT_EQ(manager->CurrentScene(), SceneName::QuizGame);
}

} // namespace
