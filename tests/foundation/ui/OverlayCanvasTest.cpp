/*
 * Loads small scenes to check that a single overlay survives, cleans up in the loading scene and
 * reports screen views, then checks how a frame-rate setting is applied and stored. Each
 * registered scene creates an overlay of its own, and the static hooks write into `calls`, so a
 * test reads there what a load caused and in which order. Load empties the list first, so it holds
 * only the latest load. The frame-rate tests work through the stored preference: they wake a
 * setting component and compare the application's target with what is stored.
 */
#include "foundation/ui/OptimizeSetting.h"
#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CanvasScaler;
using engine::GameObject;
using engine::SceneManager;

// Scenes that each bring an overlay of their own, as every scene of the app
// does; the back button and pause overlay live across loads. The services
// above the overlay write what they were asked into `calls`.
class OverlayCanvasTest : public testing_support::EngineFixture {
protected:
    OverlayCanvasTest() {
        for (const char* name : {"SplashScene", "LoadingScene", "Home", "Side"})
            SceneManager::RegisterScene(name, [](engine::Scene) { MakeOverlay(); });
        // The hooks are static because the overlays are created by the scenes, where the fixture
        // has no instance to configure. They are set before the first load, so no overlay runs
        // without them.
        OverlayCanvas::removeCachedDownloads = [this] { calls.push_back("downloads"); };
        OverlayCanvas::disposeSceneBundles = [this] { calls.push_back("bundles"); };
        OverlayCanvas::trackScreenView = [this](const std::string& scene) { calls.push_back("view " + scene); };

        GameObject* backObj = GameObject::Create("Back");
        backObj->AddComponent<engine::Image>();
        backObj->AddComponent<engine::Button>();
        back = backObj->AddComponent<UniversalBack>();
        pause = GameObject::Create("Pause")->AddComponent<UniversalPause>();
        // A single-mode load destroys the old scene's objects. These two have to outlive it, so
        // that the test can see the overlay clear their state.
        engine::Object::DontDestroyOnLoad(backObj);
        engine::Object::DontDestroyOnLoad(pause->gameObject());
        Step();
    }

    static OverlayCanvas* MakeOverlay() {
        GameObject* obj = GameObject::Create("OverlayCanvas");
        obj->AddComponent<CanvasScaler>();
        return obj->AddComponent<OverlayCanvas>();
    }
    // Clears `calls`, loads and steps two frames, so that the load is finished and surplus
    // overlays are gone before a test looks.
    void Load(const std::string& scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        calls.clear();
        SceneManager::LoadScene(scene, mode);
        Step(2);
    }
    int OverlayCount() const { return static_cast<int>(engine::Object::FindObjectsOfType<OverlayCanvas>().size()); }

    std::vector<std::string> calls;
    UniversalBack* back = nullptr;
    UniversalPause* pause = nullptr;
};

TEST_F(OverlayCanvasTest, LoadingSceneReleasesTheLastScenesLeftoversAndOtherScenesReportOneView) {
    Load("SplashScene");
    EXPECT_TRUE(calls.empty()) << "the splash scene reports nothing";
    OverlayCanvas* first = OverlayCanvas::Instance();
    ASSERT_NE(first, nullptr);

    // Leaves a shown back button and an exit handler behind, which the loading scene is expected
    // to clear away.
    back->ShowButton([] {});
    pause->SetEvent([] {}, nullptr, nullptr);
    Load("LoadingScene");
    // Downloads go before bundles, and the loading scene reports no view of its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"downloads", "bundles"}));
    EXPECT_FALSE(back->IsActive);
    EXPECT_FALSE(pause->m_OnExit);

    // The second visit would show a listener left by a destroyed overlay, or one added twice, as
    // an extra view.
    for (int visit = 0; visit < 2; ++visit) {
        Load("Home");
        EXPECT_EQ(calls, std::vector<std::string>{"view Home"}) << "one view per load, visit " << visit;
    }
    // The first overlay also outlives single-mode loads, since the instance is still the one made
    // by the splash scene.
    EXPECT_EQ(OverlayCanvas::Instance(), first) << "later overlays destroy themselves";
    EXPECT_EQ(OverlayCount(), 1);
}

TEST_F(OverlayCanvasTest, TheActiveSceneIsReportedAfterAnAdditiveLoad) {
    Load("Home");
    Load("Side", engine::LoadSceneMode::Additive);
    // An additive load leaves Home the active scene, so the view names Home although Side is the
    // scene just loaded.
    EXPECT_EQ(calls, std::vector<std::string>{"view Home"});
}

TEST_F(OverlayCanvasTest, ScaleModeSetsTheScalerAndNeedsNone) {
    Load("Home");
    OverlayCanvas* overlay = OverlayCanvas::Instance();
    overlay->ScaleMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_EQ(overlay->GetComponent<CanvasScaler>()->screenMatchMode(), CanvasScaler::ScreenMatchMode::Expand);

    // Without a scaler, setting the mode must do nothing and leave the overlay alive.
    engine::Object::DestroyImmediate(overlay->GetComponent<CanvasScaler>());
    overlay->ScaleMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_TRUE(OverlayCanvas::IsLive());
}

class OptimizeSettingTest : public testing_support::EngineFixture {
protected:
    // A scene's frame-rate setting waking up and reaching its first frame.
    OptimizeSetting* Wake() {
        // The setting may act on waking or in its first frame; the step covers both before a test
        // looks at the target.
        auto* setting = GameObject::Create("Optimize")->AddComponent<OptimizeSetting>();
        Step();
        return setting;
    }
};

TEST_F(OptimizeSettingTest, SaveModeSwitchesBetweenThirtyAndSixtyAndStoresTheChoice) {
    OptimizeSetting* setting = Wake();
    // Nothing is stored yet, so the setting falls back to 60, which counts as save mode off.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60) << "a first launch runs at 60";
    EXPECT_FALSE(setting->SaveMode());

    setting->SaveMode(true);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // The stored number is the frame rate itself, 30 or 60, and not a flag.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FrameRate"), 30);
    EXPECT_TRUE(setting->SaveMode());

    setting->SaveMode(false);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FrameRate"), 60);
}

TEST_F(OptimizeSettingTest, AStoredSaveModeSurvivesTheNextLaunch) {
    // Stored before the setting wakes, as if by an earlier run. The target of -1 checked next
    // shows that storing alone applies nothing.
    engine::PlayerPrefs::SetInt("FrameRate", 30);
    ASSERT_EQ(engine::Application::targetFrameRate(), -1) << "a launch starts with no target";
    OptimizeSetting* setting = Wake();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // Applying the stored choice must not write the default of 60 over it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FrameRate"), 30);
    EXPECT_TRUE(setting->SaveMode());

    // The next scene's setting applies the same stored choice.
    Wake();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

} // namespace
