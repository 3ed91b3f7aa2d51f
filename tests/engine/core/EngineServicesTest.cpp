#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::EngineFixture;

struct QuitWatcher : engine::MonoBehaviour {
    static inline int quits = 0;
    static inline bool quittingSeenFirst = false;
    void OnApplicationQuit() override {
        ++quits;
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
    EXPECT_FALSE(engine::Application::isQuitting());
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
        void Update() override { downs += engine::Input::GetMouseButtonDown(0); }
    };
    auto* reader = engine::GameObject::Create("reader")->AddComponent<Reader>();
    engine::Input::PressMouseButton(0);
    Step(3);
    EXPECT_EQ(reader->downs, 1);
}

} // namespace
