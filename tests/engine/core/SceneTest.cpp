/*
 * Exercises scene loading frame by frame: a load call only queues the change and Step() runs the
 * frame that carries it out, so checks sit on both sides of a step. The fixture registers three
 * small scenes whose objects write their life-cycle hooks into the shared Journal, and the tests
 * read the order of events from it. Listeners, async operations and object searches are then
 * compared with that order.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::Journal;
using testing_support::LifeRecorder;
using testing_support::MakeObject;
using testing_support::RegisterRecordedScene;
using ::testing::ElementsAre;

class SceneTest : public testing_support::EngineFixture {
protected:
    // Registration order fixes the build indices the first test relies on: First is 0, Second 1,
    // Extra 2.
    SceneTest() {
        RegisterRecordedScene("First", {"F1", "F2"});
        RegisterRecordedScene("Second", {"S1"});
        RegisterRecordedScene("Extra", {"E1"});
    }
};

TEST_F(SceneTest, BuildSettingsListScenesInRegistrationOrder) {
    testing_support::LogCapture log;
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Second"), 1);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(0), "First");
    EXPECT_TRUE(SceneManager::SceneExists("Extra"));
    EXPECT_FALSE(SceneManager::SceneExists("Missing"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Scene 'Missing' couldn't be loaded"));
}

TEST_F(SceneTest, ASingleLoadTakesEffectAtTheEndOfTheFrameAndReplacesTheLoadedScenes) {
    std::vector<std::string> seenByListener;
    SceneManager::sceneLoaded().Add([&](Scene scene, LoadSceneMode mode) {
        // The journal size dates the call. For First it is 4, Awake and OnEnable of F1 and F2, so
        // no Start has run yet.
        seenByListener.push_back(scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive") +
                                 ", active " + SceneManager::GetActiveScene().name() + ", journal " +
                                 std::to_string(Journal::Entries().size()));
    });
    SceneManager::LoadScene("First");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    // Lets F1 and F2 run Start before the journal is cleared; otherwise their Start entries would
    // land in the list checked below.
    Step();
    Journal::Clear();
    SceneManager::LoadScene("Second");
    // The first frame swaps the scenes at its end, and S1 gets its Start in the second.
    Step(2);
    // Every hook of the outgoing scene before the incoming scene's Awake;
    // Awake and OnEnable of the whole scene before the listener and any Start.
    EXPECT_THAT(Journal::Entries(), ElementsAre("F1.OnDisable", "F1.OnDestroy", "F2.OnDisable", "F2.OnDestroy",
                                                "S1.Awake", "S1.OnEnable", "S1.Start"));
    // The 6 is the four hooks of F1 and F2 going away plus S1's Awake and OnEnable.
    EXPECT_THAT(seenByListener, ElementsAre("First single, active First, journal 4", "Second single, active Second, journal 6"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("F1"), nullptr);
}

TEST_F(SceneTest, AnAdditiveLoadKeepsTheActiveSceneAndCanBeUnloadedAgain) {
    SceneManager::LoadScene("First");
    Step();
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    // F1, F2 and E1: the recorders of both loaded scenes are found.
    EXPECT_EQ(Object::FindObjectsOfType<LifeRecorder>().size(), 3u);
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded().Add([&](Scene s) { unloaded.push_back(s.name()); });
    auto op = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_NE(op, nullptr);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_THAT(unloaded, ElementsAre("Extra"));
    EXPECT_EQ(GameObject::Find("E1"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    testing_support::LogCapture log;
    // First is the one scene left, and it can't be unloaded: the call answers null instead of an
    // operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("First"), nullptr);
}

TEST_F(SceneTest, AnAsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Second");
    // Has to be set before the first step, because a load that may activate does so at the end of
    // that frame.
    op->allowSceneActivation(false);
    int completions = 0;
    op->completed.Add([&](AsyncOperation&) { ++completions; });
    // Three frames where one is normally enough, so 0.9 is a hold and not a load still on its way.
    Step(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("S1"), nullptr);
    op->allowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(GameObject::Find("S1"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveSingleLoads) {
    SceneManager::LoadScene("First");
    Step();
    GameObject* kept = MakeObject("Kept");
    kept->AddComponent<LifeRecorder>();
    GameObject* child = MakeObject("Child", kept->transform());
    testing_support::LogCapture log;
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains(LogType::Warning, "DontDestroyOnLoad only works for root GameObjects"));
    // Moving the root takes its children along, so Child ends up in the persistent scene although
    // its own request was refused.
    Object::DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->scene(), kept->scene());
    SceneManager::LoadScene("Second");
    Step();
    // The text is common to Kept.OnDisable and Kept.OnDestroy, so zero matches means neither hook
    // ran during the swap.
    EXPECT_EQ(Journal::Matching("Kept.OnD").size(), 0u);
    EXPECT_EQ(GameObject::Find("Kept/Child"), child);
}

TEST_F(SceneTest, ObjectsCreatedInABuilderWakeWithTheSceneAfterTheBuilderSetTheirFields) {
    struct Configured : MonoBehaviour {
        int value = 0;
        // Stays -1 if Awake didn't run; 0 would mean it ran before the builder set the field, 5
        // that it waited.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    SceneManager::RegisterScene("Configured", [](Scene scene) {
        EXPECT_FALSE(scene.isLoaded());
        auto* c = MakeObject("C")->AddComponent<Configured>();
        c->value = 5;
    });
    SceneManager::LoadScene("Configured");
    Step();
    auto* c = Object::FindObjectOfType<Configured>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->seenInAwake, 5);
    EXPECT_EQ(c->gameObject()->scene().name(), "Configured");
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootObjects().size(), 1u);
}

TEST_F(SceneTest, SetActiveSceneDecidesWhereNewObjectsGo) {
    SceneManager::LoadScene("First");
    // Both loads are queued in the same frame and one step completes them, with First left active.
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Step();
    std::vector<std::string> changes;
    // Subscribed after the step, so the list holds the explicit switch and nothing from the loads.
    SceneManager::activeSceneChanged().Add([&](Scene from, Scene to) { changes.push_back(from.name() + ">" + to.name()); });
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Extra")));
    EXPECT_EQ(MakeObject("New")->scene().name(), "Extra");
    EXPECT_THAT(changes, ElementsAre("First>Extra"));
    // A default-made Scene stands for no loaded scene, so the switch is refused.
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
}

} // namespace
} // namespace engine
