#include "games/runner/runner/GameManagerV1.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/OlderRunnerScene.h"
#include "games/runner/runner/PlayerManagerV1.h"
#include "games/runner/runner/SlowMotion.h"
#include "games/runner/runner/SpawnObject.h"
#include "tests/games/runner/RunnerFixture.h"
#include "tests/support/LogCapture.h"

#include "app/AppServices.h"

#include "learning/PaperShootCelebrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using RunningGameV1::GameManagerV1;
using RunningGameV1::PlayerManagerV1;
using RunningGameV1::SpawnObject;

// The older runner of the scene "RunningGame2" played from a lesson, with the spawner held back
// (the tests release what they need) until the runner stands on the ground.
class OlderRunnerTest : public runner_testing::RunnerFixture {
protected:
    OlderRunnerTest() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "RUNNINGGAME", SceneConfig{"RUNNINGGAME", {"RunningGame2"}, ""});
        vorlex::RegisterSceneWithServices(engine::EnumName(SceneName::RunningGame2), &OlderRunnerScene::Build);
    }

    static GameManagerV1& Manager() { return *engine::Object::FindObjectOfType<GameManagerV1>(); }
    static PlayerManagerV1& Player() { return *Manager().playerManager; }
    static SpawnObject& Spawner() { return *Manager().spawner; }

    // Three words, Pira in the city (its traps), three to catch.
    void Start(const std::string& extra = R"(,"character":1,"theme":0,"correct_count":3)") {
        std::string items;
        for (const char* word : {"cat", "dog", "bird"})
            items += (items.empty() ? "" : ",") + Item(word).replace(Item(word).find(R"("tts_message":"")"), 16,
                                                                     std::string(R"("tts_message":"A )") + word + "\"");
        PlaySet(items, extra);
        StartGame<GameManagerV1>();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] {
            auto* manager = engine::Object::FindObjectOfType<GameManagerV1>();
            return manager && manager->dataIsReady && manager->play_panel->activeInHierarchy();
        }));
        Spawner().timer = -std::numeric_limits<float>::infinity();
        Tap(*Manager().play_btn->gameObject());
        ASSERT_TRUE(Await([] { return Manager().gameStart; }));
        ASSERT_TRUE(Await([] { return Player().isGrounded; }, 500));
    }

    // A hidden thing of the pool shown at the runner, so that its trigger touches it.
    static engine::GameObject* AtRunner(engine::GameObject* thing) {
        thing->SetActive(true);
        const engine::Vector3 runner = Player().transform()->position();
        auto* box = thing->GetComponent<engine::BoxCollider2D>();
        const engine::Vector2 offset = box ? box->offset() : engine::Vector2{};
        thing->transform()->position({runner.x - offset.x, runner.y - offset.y, 0.0f});
        return thing;
    }
    static engine::GameObject* Hidden(const std::vector<engine::Ref<engine::GameObject>>& pool,
                                      const std::string& name = "") {
        for (const auto& thing : pool)
            if (thing && !thing->activeSelf() && (name.empty() || thing->name() == name)) return thing.get();
        return nullptr;
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }

    testing_support::LogCapture logs;
};

// The first three picks of the rows never show a word twice, whichever rows they come from; the
// third resets the rule, so the fourth takes the first hidden item again.
TEST_F(OlderRunnerTest, ThreeReleasesShowThreeDifferentWords) {
    Start();
    SpawnObject& spawner = Spawner();
    EXPECT_EQ(spawner.poolObjects_item1.size(), 10u);
    EXPECT_EQ(spawner.poolObjects_trap.size(), 3u);
    EXPECT_EQ(spawner.poolObjects_trap.front()->name(), "Trap");
    std::set<std::string> words;
    for (auto* pool : {&spawner.poolObjects_item1, &spawner.poolObjects_item2, &spawner.poolObjects_item1}) {
        engine::GameObject* picked = spawner.PickItem(*pool);
        ASSERT_NE(picked, nullptr);
        picked->SetActive(true);
        words.insert(picked->name());
    }
    EXPECT_EQ(words, (std::set<std::string>{"cat", "dog", "bird"}));
    EXPECT_EQ(spawner.count, 0);
    EXPECT_TRUE(spawner.showed1.empty());
    EXPECT_EQ(spawner.PickItem(spawner.poolObjects_item3), Hidden(spawner.poolObjects_item3));
}

// With no third word left hidden in the row, the third pick finds none and the rule stays
// raised: every later pick takes the first hidden item.
TEST_F(OlderRunnerTest, AThirdPickWithoutAThirdWordLeavesTheRuleRaised) {
    Start();
    SpawnObject& spawner = Spawner();
    auto& row = spawner.poolObjects_item2;
    for (const auto& item : row)
        if (item->name() == "bird") item->SetActive(true);
    spawner.showed1 = "cat";
    spawner.showed2 = "dog";
    spawner.count = 2;
    EXPECT_EQ(spawner.PickItem(row), nullptr);
    EXPECT_EQ(spawner.count, 3);
    EXPECT_EQ(spawner.PickItem(row), Hidden(row));
    EXPECT_EQ(spawner.count, 4);
}

// A trap hit during a boost ends the boost at once: the world slides back for half a second,
// stands still, and runs at 1 again 1.9 s after the hit; the trap comes back hidden at its rest
// with its collider on.
TEST_F(OlderRunnerTest, ATrapHitDuringABoostKnocksTheRunnerBackAndTheRunGoesOn) {
    Start();
    Player().timeToBoost = 2.0f;
    Moveleft::SetScrollSpeeds(2.0f);
    engine::GameObject* trap = AtRunner(Hidden(Spawner().poolObjects_trap));
    ASSERT_TRUE(RunUntil([] { return Player().isStun; }, 10));
    EXPECT_EQ(Player().timeToBoost, 0.0f);
    EXPECT_EQ(Moveleft::GlobalSpeed, -1.0f);
    EXPECT_TRUE(Manager().jumpblock->activeSelf());
    Seconds(0.45f);
    EXPECT_EQ(Moveleft::GlobalSpeed, -1.0f);
    Seconds(0.1f);
    EXPECT_EQ(Moveleft::GlobalSpeed, 0.0f);
    Seconds(1.25f); // 1.8 s after the hit
    EXPECT_EQ(Moveleft::GlobalSpeed, 0.0f);
    EXPECT_TRUE(Player().isStun);
    Seconds(0.15f);
    EXPECT_EQ(Moveleft::GlobalSpeed, 1.0f);
    EXPECT_FALSE(Player().isStun);
    EXPECT_FALSE(Player().IsTouchingTheTrap);
    EXPECT_FALSE(Manager().jumpblock->activeSelf());
    EXPECT_TRUE(logs.Contains("*** Run ***"));
    Seconds(0.3f); // 2.25 s: past the trap's 1.25 + 0.85 s
    EXPECT_FALSE(trap->activeSelf());
    EXPECT_EQ(trap->transform()->position(), SpawnObject::kTrapRest);
    EXPECT_TRUE(trap->GetComponent<engine::BoxCollider2D>()->enabled());
}

// Each new word is counted, spoken with its sentence and slows the world for a moment; the
// word that reaches the count stops the course, and words after it count no more. The game
// ends 1.75 s after the last word's speech, with Pira's still copy, once.
TEST_F(OlderRunnerTest, TheCountedWordsAreSpokenAndTheGameEndsAfterTheLast) {
    Start();
    engine::Slider& bar = *Manager().progressBar->GetComponent<engine::Slider>();
    EXPECT_EQ(bar.maxValue(), 3.0f);
    float counted = 0.0f;
    for (const char* word : {"cat", "dog", "bird"}) {
        AtRunner(Hidden(Spawner().poolObjects_item1, word));
        ASSERT_TRUE(RunUntil([&] { return logs.Contains(std::string("[TTS] Speak 'A ") + word + "'"); }, 200)) << word;
        EXPECT_EQ(bar.value(), ++counted);
        if (counted < 3.0f) Seconds(2.0f);
    }
    EXPECT_EQ(Player().GetCoinCount(), 3);
    EXPECT_EQ(Player().item_box.size(), 3u);
    EXPECT_FALSE(Manager().dataIsReady);
    EXPECT_TRUE(logs.Contains("Finish"));
    ASSERT_TRUE(Await([this] { return ended > 0; }));
    Step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PaperShootCelebrate>(true).size(), 1u);
    EXPECT_TRUE(Manager().piraTemp->activeSelf());
    EXPECT_FALSE(Manager().currentCharacter->activeSelf());
    EXPECT_TRUE(Spawner().poolObjects_item1.empty());
}

// A word caught after the count is only taken off the course: it is neither counted nor spoken.
TEST_F(OlderRunnerTest, AWordAfterTheCountIsOnlyTakenOffTheCourse) {
    Start(R"(,"character":0,"theme":0,"correct_count":1)");
    AtRunner(Hidden(Spawner().poolObjects_item1));
    ASSERT_TRUE(RunUntil([] { return Player().GetCoinCount() == 1; }, 10));
    engine::GameObject* later = AtRunner(Spawner().poolObjects_item2.front().get());
    ASSERT_TRUE(RunUntil([&] { return !later->activeSelf(); }, 10));
    EXPECT_EQ(Player().GetCoinCount(), 1);
    EXPECT_EQ(Player().item_box.size(), 1u);
}

// Slow motion starts half a second of real time after the call and ends a second later, with the
// fixed step slowed alike and then put back.
TEST_F(OlderRunnerTest, SlowMotionRunsFromHalfASecondToOneAndAHalfInRealTime) {
    Start();
    SlowMotion& slow = *Manager().slowMotion;
    const float fixedStep = engine::Time::fixedDeltaTime();
    slow.StartSlowMotion();
    Seconds(0.46f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Seconds(0.08f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), fixedStep * 0.3f);
    Seconds(0.92f); // 1.46 s
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    Seconds(0.08f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), fixedStep);
}

// The older runner's scene refuses what it cannot dress as the runner's does (the shared check's
// cases are the runner's table): the faulty-content dialog, whose OK leads home.
TEST_F(OlderRunnerTest, AMascotOutsideZeroToTwoIsFaultyContent) {
    PlaySet(Item("cat"), R"(,"character":3)");
    StartGame<GameManagerV1>();
    ExpectFaultyContent("character 3 is no mascot\n> Fix on Web Tools");
    EXPECT_FALSE(Manager().dataIsReady);
}

} // namespace
