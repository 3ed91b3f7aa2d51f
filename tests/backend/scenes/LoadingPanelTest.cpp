/*
 * Drives the two loading overlays through an engine stepped by hand, reading results from the
 * active flags of their child objects and from the log. The panel is tested alone and beside a
 * running scene switch, which blocks it unless the caller says otherwise. Both overlays are
 * singletons, so the order in which objects are created decides which one survives.
 */
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/LoadingVideoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Mode = LoadingPanel::Mode;

class LoadingPanelTest : public testing_support::EngineFixture {
protected:
    // A panel with one inactive child per mode; the progress child holds the text.
    LoadingPanel* MakePanel(int modes = 3) {
        GameObject* obj = GameObject::Create("LoadingPanel");
        for (int i = 0; i < modes; ++i) {
            GameObject* child = GameObject::Create("Mode" + std::to_string(i));
            child->transform()->SetParent(obj->transform());
            child->SetActive(false);
        }
        auto* panel = obj->AddComponent<LoadingPanel>();
        GameObject* text = GameObject::CreateWith<engine::RectTransform>("Percent");
        // The text goes under child 1, the progress child, or under child 0 when the panel has a
        // single mode: min(3 - 1, 1) = 1, min(1 - 1, 1) = 0.
        text->transform()->SetParent(obj->transform()->GetChild(std::min(modes - 1, 1)));
        panel->progressText = text->AddComponent<engine::Text>();
        return panel;
    }
    static std::vector<bool> Shown(const LoadingPanel* panel) {
        std::vector<bool> shown;
        // Reads each child's own flag in child order, so position i in the result stands for mode
        // i.
        for (engine::Transform* child : panel->transform()->children()) shown.push_back(child->gameObject()->activeSelf());
        return shown;
    }

    testing_support::LogCapture log;
};

TEST_F(LoadingPanelTest, WhileTheSceneSwitchLoadsOnlyAShowIgnoringItGetsThrough) {
    LoadingPanel* panel = MakePanel();
    engine::SceneManager::RegisterScene("Dictionary", [](engine::Scene) {});
    auto* loading = GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
    loading->LoadScene(SceneName::Dictionary, engine::LoadSceneMode::Single, "title");

    // With false the panel respects the running switch: nothing is turned on and a warning is
    // logged. The true below overrides that.
    panel->Show(false, Mode::Normal);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[LoadingPanel] Not show 'LoadingPanel' because 'LoadingScreenManager' not finished"));
    panel->Show(true, Mode::Stt);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, true}));

    ASSERT_TRUE(RunUntil([&] { return !loading->IsLoading(); }, 200));
    panel->Show(false, Mode::Normal);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false})) << "each Show leaves one child on";
    panel->Hide();
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, false}));
}

TEST_F(LoadingPanelTest, ShowEmptiesThePercentageAndProgressWritesAWholePercentage) {
    LoadingPanel* panel = MakePanel();
    panel->Progress(0.5f);
    EXPECT_EQ(panel->progressText->text(), "50%");
    panel->Show(true, Mode::Progess);
    EXPECT_EQ(panel->progressText->text(), "");
    // 0.256 is 25.6 percent and is written as 26, so the value is rounded and not cut off.
    panel->Progress(0.256f);
    EXPECT_EQ(panel->progressText->text(), "26%");
    panel->Progress(1.0f);
    EXPECT_EQ(panel->progressText->text(), "100%");
}

TEST_F(LoadingPanelTest, AModeBeyondTheLastChildShowsTheChildShownLast) {
    LoadingPanel* panel = MakePanel(2);
    panel->Show(true, Mode::Progess);
    // Stt is the third mode, index 2, but this panel has children 0 and 1 only. Child 1, turned on
    // by the call before, stays the visible one.
    panel->Show(true, Mode::Stt);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true}));
}

TEST_F(LoadingPanelTest, TheFirstOverlayOfEachKindIsKeptAndALaterOneDestroysItself) {
    LoadingPanel* first = MakePanel();
    LoadingPanel* second = MakePanel();
    // The second panel is destroyed during the step, so its raw pointer must not be used
    // afterwards. The Ref can still be asked and then tests false.
    engine::Ref<GameObject> secondObj = second->gameObject();
    auto* video = GameObject::Create("Video")->AddComponent<LoadingVideoPanel>();
    Step();
    EXPECT_EQ(LoadingPanel::Instance(), first);
    EXPECT_FALSE(secondObj);
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(LoadingVideoPanel::Instance(), video);

    // Hide and Show switch the target object, so a target must be set before they are called.
    video->target = GameObject::Create("Spinner");
    video->Hide();
    EXPECT_FALSE(video->target->activeSelf());
    video->Show();
    EXPECT_TRUE(video->target->activeSelf());
}

} // namespace
