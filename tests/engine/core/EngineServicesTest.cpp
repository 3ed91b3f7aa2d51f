/*
 * Checks how a quit request, injected mouse input and registered service hooks take effect across
 * frames. The first two tests step the fixture's engine and read what a behaviour saw. The last
 * one builds its own engine, so that its scope decides when shutdown runs, and compares a shared
 * list of notes written by two globally registered services.
 */
#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::EngineFixture;

struct QuitWatcher : engine::MonoBehaviour {
    static inline int quits = 0;
    static inline bool quittingSeenFirst = false;
    void OnApplicationQuit() override {
        ++quits;
        // Read inside the hook, so true means the flag was already set when behaviours were told.
        quittingSeenFirst = engine::Application::isQuitting();
    }
};

using EngineServicesTest = EngineFixture;

TEST_F(EngineServicesTest, QuitRequestReachesBehavioursOnceAndSavesPreferences) {
    QuitWatcher::quits = 0;
    engine::GameObject::Create("watcher")->AddComponent<QuitWatcher>();
    int raised = 0;
    engine::Application::quitting.Add([&] { ++raised; });
    engine::PlayerPrefs::SetInt("k", 7);
    engine::Application::Quit();
    // Quit only files the request; the flag, the hooks and the save come with a later frame.
    EXPECT_FALSE(engine::Application::isQuitting());
    // The second frame would show a repeated quit as a count of 2.
    Step(2);
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(QuitWatcher::quits, 1);
    EXPECT_TRUE(QuitWatcher::quittingSeenFirst);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(std::filesystem::exists(dataPath() / "prefs.json"));
}

TEST_F(EngineServicesTest, InjectedInputIsSeenByTheNextFrameOnly) {
    struct Reader : engine::MonoBehaviour {
        int downs = 0;
        // The bool adds 0 or 1 per frame, so three frames with one press must sum to 1.
        void Update() override { downs += engine::Input::GetMouseButtonDown(0); }
    };
    auto* reader = engine::GameObject::Create("reader")->AddComponent<Reader>();
    engine::Input::PressMouseButton(0);
    Step(3);
    EXPECT_EQ(reader->downs, 1);
}

// Two services registered out of order, each noting its hooks; the notes
// start at every new engine, since both reset it.
std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

[[maybe_unused]] const bool laterRegistered = engine::EngineServices::Register(
    {.name = "Second",
     .order = 1001,
     .reset = [] { Notes().push_back("second.reset"); },
     .beginFrame = [](float dt) { Notes().push_back("second.beginFrame " + std::to_string(dt)); },
     .shutdown = [] { Notes().push_back("second.shutdown"); }});
// This reset assigns the list instead of appending, which works because order 1000 runs before
// 1001; the other way round it would wipe "second.reset".
[[maybe_unused]] const bool earlierRegistered = engine::EngineServices::Register(
    {.name = "First",
     .order = 1000,
     .reset = [] { Notes() = {"first.reset"}; },
     .fixedStep = [](float step) { Notes().push_back("first.fixedStep " + std::to_string(step)); },
     .afterLateUpdate = [] { Notes().push_back("first.afterLateUpdate"); },
     .shutdown = [] { Notes().push_back("first.shutdown"); }});

TEST(EngineServices, RegisteredHooksRunAtTheirMomentsInTheirOrder) {
    {
        engine::Engine engine;
        EXPECT_EQ(Notes(), (std::vector<std::string>{"first.reset", "second.reset"}));
        // A tick of 0.02 s holds exactly one fixed step, and std::to_string prints it with six
        // decimals.
        engine.Tick(0.02f);
        EXPECT_EQ(Notes(), (std::vector<std::string>{"first.reset", "second.reset", "second.beginFrame 0.020000",
                                                     "first.fixedStep 0.020000", "first.afterLateUpdate"}));
        Notes().clear();
    }
    // Shutdown follows the same ascending order as reset, not the reverse.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"first.shutdown", "second.shutdown"}));
}

} // namespace
