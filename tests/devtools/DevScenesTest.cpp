/*
 * Loads the development scenes by name and checks what they build: the mark with the version, the
 * wiring of the text-to-speech controls, and a memory check that moves between empty scenes. The
 * fixture registers the scenes before a test runs, and tests then drive them with frames and
 * simulated keys. Loads need a few frames to finish, so the active scene is asked for only after
 * stepping.
 */
#include "devtools/DevScenes.h"
#include "devtools/TTSTest.h"
#include "devtools/TestMemory.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

class DevScenesTest : public backend_testing::BackendFixture {
protected:
    DevScenesTest() {
        for (const DevScenes::Entry& entry : DevScenes::All()) engine::SceneManager::RegisterScene(entry.name, entry.build);
    }

    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step(2);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    // Holds Left Ctrl and presses the key for one frame.
    void Chord(KeyCode key) {
        // Ctrl goes down a frame before the key, so it already counts as held when the key is
        // pressed. The frames after the release give a scene switch time to complete.
        engine::Input::PressKey(KeyCode::LeftControl);
        Step();
        engine::Input::PressKey(key);
        Step();
        engine::Input::ReleaseKey(key);
        engine::Input::ReleaseKey(KeyCode::LeftControl);
        Step(3);
    }

    // As a member it is built before the constructor's body runs, so it also captures what
    // registering the scenes logs.
    testing_support::LogCapture log;
};

TEST_F(DevScenesTest, EveryTestSceneBuildsAndIsMarkedInNonProductionBuilds) {
    engine::Application::version("4.0.0");
    // The mark is expected only outside production, so the server is set before a scene is loaded.
    LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Development));
    for (const DevScenes::Entry& entry : DevScenes::All()) {
        SCOPED_TRACE(entry.name);
        if (entry.name.starts_with("EmptyScene")) continue;
        Load(entry.name);
        EXPECT_EQ(Active(), entry.name);
        engine::GameObject* mark = engine::GameObject::Find("WaterMask");
        // Stops here if the mark is absent, since the next line dereferences it.
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetComponent<engine::Text>()->text(), "Developing 4.0.0");
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(DevScenesTest, TheTextToSpeechSceneIsWiredToItsControls) {
    Load("TestTTS");
    auto* send = engine::Object::FindObjectOfType<TTSTestSend>();
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->input && send->dropdown && send->inputPitch && send->slider && send->sendBtn && send->nextBtn);
    EXPECT_EQ(send->dropdown->options().size(), 35u);
}

// The memory check survives the switches it makes: it moves on to
// EmptyScene2, leaves for EmptyScene1 and comes back.
TEST_F(DevScenesTest, TheMemoryCheckSwitchesBetweenScenesWithoutTheLoadingScreen) {
    Load("TestMemory");
    // 90 frames in 1.8 s make 0.02 s a frame; the 15 that follow bring it to 2.1 s, and the switch
    // falls in between.
    Step(90);  // 1.8 s: still waiting
    EXPECT_EQ(Active(), "TestMemory");
    Step(15);
    EXPECT_EQ(Active(), "EmptyScene2");

    Chord(KeyCode::Space);
    EXPECT_EQ(Active(), "EmptyScene1");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "In"));
    // Finding the check while EmptyScene1 is active shows that its object outlived the loads.
    auto* check = engine::Object::FindObjectOfType<TestMemory::Findmemoryleaks>();
    ASSERT_NE(check, nullptr);
    // Names the scene that was left, not the active one; Ctrl+Z below leads back to it.
    EXPECT_EQ(check->currentScene, SceneName::EmptyScene2);

    Chord(KeyCode::Z);
    EXPECT_EQ(Active(), "EmptyScene2");
    EXPECT_FALSE(check->isReady);
}

} // namespace
