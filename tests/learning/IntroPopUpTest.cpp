/*
 * Plays word pop-ups through the IntroPopUp service and checks where they appear, how they move
 * and when they vanish. A call to PlayAnimationCommand puts up a canvas of its own, which the
 * tests find again by name among the root objects of the active scene. Time passes only through
 * Step, so the tests count frames of 0.02 s and look shortly before and shortly after a deadline.
 * The game scene has to be loaded first, which SetUp does for every test.
 */
#include "learning/IntroPopUp.h"
#include "learning/IntroPopUpHandle.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class IntroPopUpTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override { LoadGameScene(); }

    // Collects the living pop-up canvases of the active scene. The count tells how many pop-ups
    // are showing, and an empty result means that the last one has gone.
    static std::vector<engine::GameObject*> Canvases() {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* obj : engine::SceneManager::GetActiveScene().GetRootObjects())
            if (obj->IsAlive() && obj->name() == "IntroCanvas") found.push_back(obj);
        return found;
    }
};

// Without an Effect2DManager in the scene the one that Instance creates hands
// over the main camera.
TEST_F(IntroPopUpTest, AWordShowsOnItsOwnTopCanvasMovesDownAndIsGoneAfterTwoSeconds) {
    IntroPopUp::Instance()->PlayAnimationCommand("apple", -120.0f, nullptr);
    std::vector<engine::GameObject*> canvases = Canvases();
    ASSERT_EQ(canvases.size(), 1u);
    engine::GameObject* root = canvases[0];
    EXPECT_EQ(root->layer(), engine::LayerMask::NameToLayer("UI"));
    auto* canvas = root->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_EQ(canvas->sortingOrder(), 10000);
    auto* scaler = root->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->uiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(1366.0f, 768.0f));
    EXPECT_EQ(scaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Expand);

    auto* handle = root->GetComponentInChildren<IntroPopUpHandle>();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->intro_popup_text->text(), "apple");
    const float startY = handle->imageRect->anchoredPosition().y;
    // The move takes half a second at constant speed: 0.26 / 0.5 is 0.52 of the way, and 0.52 *
    // 120 gives the 62.4 expected below. One frame moves the word by 4.8, so the tolerance of 2.5
    // is about half a frame.
    Step(13, 0.02f);  // 0.26 s: halfway
    EXPECT_NEAR(handle->imageRect->anchoredPosition().y, startY - 62.4f, 2.5f);
    Step(12, 0.02f);
    EXPECT_FLOAT_EQ(handle->imageRect->anchoredPosition().y, startY - 120.0f);
    Step(73, 0.02f);  // 1.96 s
    EXPECT_EQ(Canvases().size(), 1u);
    // 13 + 12 + 73 + 3 frames make 101, or 2.02 s, just past the end.
    Step(3, 0.02f);
    EXPECT_TRUE(Canvases().empty());
}

TEST_F(IntroPopUpTest, CallsInQuickSuccessionOverlapAndEachEndsTwoSecondsAfterItsOwnCall) {
    std::vector<std::string> ended;
    IntroPopUp::Instance()->PlayAnimationCommand("cat", -25.0f, [&] { ended.push_back("cat"); });
    Step(25, 0.02f);
    IntroPopUp::Instance()->PlayAnimationCommand("dog", -170.0f, [&] { ended.push_back("dog"); });
    EXPECT_EQ(Canvases().size(), 2u);
    Step(73, 0.02f);  // 1.96 s after the first
    EXPECT_EQ(Canvases().size(), 2u);
    EXPECT_TRUE(ended.empty());
    Step(3, 0.02f);
    EXPECT_EQ(ended, std::vector<std::string>{"cat"});
    EXPECT_EQ(Canvases().size(), 1u);
    // The second call came 25 frames after the first, so it too has now run for 101 frames, 2.02
    // s.
    Step(25, 0.02f);
    EXPECT_EQ(ended, (std::vector<std::string>{"cat", "dog"}));
    EXPECT_TRUE(Canvases().empty());
}

TEST_F(IntroPopUpTest, APausedGameKeepsThePopUpAndASceneChangeDropsItsCallback) {
    int ended = 0;
    IntroPopUp::Instance()->PlayAnimationCommand("sun", -50.0f, [&] { ++ended; });
    engine::Time::timeScale(0.0f);
    // At time scale 0 these 200 frames would be 4 s of running time, twice the life of a pop-up,
    // yet they must not count towards it. After the scale returns to 1 the full two seconds are
    // still to come: 99 frames (1.98 s) are too few, 101 are enough.
    Step(200, 0.02f);
    EXPECT_EQ(Canvases().size(), 1u);
    engine::Time::timeScale(1.0f);
    Step(99, 0.02f);
    EXPECT_EQ(ended, 0);
    Step(2, 0.02f);
    EXPECT_EQ(ended, 1);

    IntroPopUp::Instance()->PlayAnimationCommand("moon", -50.0f, [&] { ++ended; });
    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    // These 3 s outlast the two seconds of "moon", so a callback that had survived the scene
    // change would have raised the counter to 2.
    Step(150, 0.02f);
    EXPECT_EQ(ended, 1);
    EXPECT_NE(IntroPopUp::Instance(), nullptr);  // the service itself survives the change
}

TEST_F(IntroPopUpTest, TheFirstServiceSurvivesSceneChangesAndALaterOneRemovesItself) {
    IntroPopUp* first = IntroPopUp::Instance();
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
    engine::GameObject* second = testing_support::MakeObject("second");
    second->AddComponent<IntroPopUp>();
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(IntroPopUp::Instance(), first);
}

} // namespace
