/*
 * Runs the scene switch from request to activation with chosen frame times, so that its fade and
 * two-second count can be checked to the frame. A switch shows the canvas, fades, cleans up the
 * old scene's handlers, starts a load that is held back, and lets it activate once the count is
 * over. The tests also cover how title, icon and tint are chosen, what a second switch does to a
 * running one, and the direct switch that skips the canvas.
 */
#include "backend/scenes/SoundTransition.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using backend_testing::LoadingFixture;
using engine::LoadSceneMode;

class LoadingSceneManagerTest : public LoadingFixture<> {};

TEST_F(LoadingSceneManagerTest, ASwitchFadesCleansUpCountsTwoSecondsAndRunsTheQueuedHideAtActivation) {
    int started = 0;
    LoadingSceneManager::OnStartLoadScene.Add([&] { ++started; });
    bool exited = false;
    // The clean-up must drop this handler without running it, which is why exited is still
    // expected to be false at the end.
    UniversalPause::Instance()->SetEvent([&] { exited = true; }, nullptr, nullptr);
    UniversalBack::Instance()->ShowButton([] {});

    manager->LoadScene(SceneName::Dictionary);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_TRUE(Canvas().gameObject()->activeSelf());
    EXPECT_EQ(Canvas().displayText->text(), "Word book");
    EXPECT_FALSE(Canvas().displayText->gameObject()->activeSelf()) << "the title waits for the fade";

    // Frames stay below the engine's longest frame (1/3 s), so every second counts.
    Step(1, 0.25f);
    // The fade takes 0.5 s. After 0.25 s the back button is still active and no load has started;
    // the next 0.25 s completes the fade and brings both changes.
    EXPECT_TRUE(UniversalBack::Instance()->IsActive) << "nothing is released while the old scene is covered";
    EXPECT_FALSE(manager->operation);
    Step(1, 0.25f);
    EXPECT_FALSE(UniversalBack::Instance()->IsActive);
    EXPECT_FALSE(UniversalPause::Instance()->m_OnExit);
    EXPECT_TRUE(Canvas().displayText->gameObject()->activeSelf());
    ASSERT_TRUE(manager->operation);
    EXPECT_EQ(Bar(), 0.0f);

    bool shown = false;
    // A hide asked for during a switch is not carried out at once. Its callback is queued and runs
    // on activation.
    manager->Hide([&] { shown = true; });
    EXPECT_TRUE(log.Contains("Wait LoadingScreen Hide :AddListener callback"));

    Step(1, 0.3f); // the held load stands at 0.9 from the first frame on
    // The bar is the mean of elapsed time over two seconds and of load progress: 0.3 / 2 = 0.15,
    // and (0.15 + 0.9) / 2 = 0.525.
    EXPECT_FLOAT_EQ(Bar(), (0.15f + 0.9f) * 0.5f);
    Step(5, 0.3f);
    // Six frames make 1.8 s, so the time share is 0.9 as well. The count is still under two
    // seconds, so the old scene stays active.
    EXPECT_NEAR(Bar(), (0.9f + 0.9f) * 0.5f, 1e-5f);
    EXPECT_EQ(ActiveScene(), "SplashScene");
    EXPECT_FALSE(shown);

    // The seventh frame brings the count to 2.1 s, past the limit, and the held scene activates.
    Step(1, 0.3f);
    EXPECT_EQ(ActiveScene(), "Dictionary");
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_FALSE(manager->operation);
    EXPECT_TRUE(shown) << "the queued hide runs when the scene may activate";
    EXPECT_FALSE(Canvas().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_FALSE(exited);

    // Emptying the log first makes sure that the message comes from this Hide, which finds no
    // switch running.
    log.Clear();
    manager->Hide();
    EXPECT_TRUE(log.Contains("Already Scene"));
    EXPECT_EQ(started, 1);
}

TEST_F(LoadingSceneManagerTest, TitlesFollowTheSceneThePlaygroundModeAndTheHomeRedirectAndACallersTitleWins) {
    struct Case {
        SceneName scene;
        bool playground;
        bool redirect;
        std::string given;
        std::string title;
    };
    // The order of precedence is the caller's title, then playground, then home redirect, then the
    // scene's own title. The row with both flags set shows playground beating the redirect.
    const Case cases[] = {
        {SceneName::Dictionary, false, false, "", "Word book"},
        {SceneName::Onboarding, false, false, "", "Onboarding"}, // a key the table lacks shows as itself
        {SceneName::newLearningPath, false, false, "", "newLearningPath"},
        {SceneName::newLearningPath, false, true, "", "Home cell"},
        {SceneName::newLearningPath, true, true, "", "Playground"},
        {SceneName::newLearningPath, true, false, "Mine", "Mine"},
        {SceneName::Dictionary, false, false, "Mine", "Mine"},
    };
    for (const Case& c : cases) {
        // Both the unit type and the redirect outlive a case, so each round sets them again before
        // it loads.
        PlayerDataManager::Instance()->unitInfoType =
            c.playground ? ActivityUnitInfoType::PLAYGROUND : ActivityUnitInfoType::LEARNING_PATH;
        LoadingSceneManager::isHomeRedirect = [&c] { return c.redirect; };
        // No frame is stepped between cases, so every load after the first interrupts the one
        // before. The title can be read at once because LoadScene sets it before returning.
        manager->LoadScene(c.scene, LoadSceneMode::Single, c.given);
        EXPECT_EQ(Canvas().displayText->text(), c.title) << engine::EnumName(c.scene) << " " << c.given;
    }
}

TEST_F(LoadingSceneManagerTest, SpeechLabChineseLoadsSpeechLabWithItsTitleAndIconButTheDirectSwitchDoesNotRemap) {
    const auto assets = dataPath() / "assets";
    engine::Files::CreateFolder(assets / "IconScene");
    engine::Texture2D pixel(2, 2);
    const auto png = pixel.EncodeToPNG();
    engine::Files::WriteBytes(assets / "IconScene" / "SpeechLab.png", png);
    // The resource root is shared by the whole process, so the old one is kept and put back once
    // the icon checks are done.
    const auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assets);

    manager->LoadScene(SceneName::SpeechLabChinese);
    EXPECT_EQ(manager->CurrentScene(), SceneName::SpeechLab);
    EXPECT_EQ(Canvas().displayText->text(), "SpeechLab");
    ASSERT_TRUE(Canvas().displayIcon->texture());
    // The picture is 2 x 2 pixels yet shown at 256 x 256, so the size of a built-in icon does not
    // come from its texture.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(Canvas().displayIcon->transform())->sizeDelta(),
              engine::Vector2(256.0f, 256.0f));
    EXPECT_EQ(Canvas().displayIcon->color(), engine::Color(1, 1, 1, 1));
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading(); }, 200));
    Step();
    EXPECT_EQ(ActiveScene(), "SpeechLab");
    EXPECT_EQ(LoadingSceneManager::GetCurrentScene(), SceneName::SpeechLab);

    manager->Hide();
    EXPECT_FALSE(Canvas().displayIcon->texture()) << "hiding lets go of the icon";
    EXPECT_EQ(Canvas().displayIcon->color().a, 0.0f);
    engine::Resources::SetRoot(oldRoot);

    // Counting begins only now, after the first switch, so a count of 0 below shows that the
    // direct switch does not raise the start event.
    int started = 0;
    LoadingSceneManager::OnStartLoadScene.Add([&] { ++started; });
    UniversalBack::Instance()->ShowButton([] {});
    manager->LoadSceneSkipTransition(SceneName::SpeechLabChinese);
    EXPECT_FALSE(UniversalBack::Instance()->IsActive) << "the clean-up still runs";
    Step();
    EXPECT_EQ(ActiveScene(), "SpeechLabChinese");
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(Canvas().gameObject()->activeSelf());
    // This scene's name has no SceneName to match, so asking for the current scene throws instead
    // of returning some default.
    engine::SceneManager::LoadScene("LoadingScene");
    Step();
    EXPECT_THROW(LoadingSceneManager::GetCurrentScene(), std::invalid_argument);
}

TEST_F(LoadingSceneManagerTest, ASwitchDuringASwitchLetsTheHeldLoadThroughAndStartsAgain) {
    manager->LoadScene(SceneName::Dictionary);
    // Two frames of 0.25 s finish the fade and start the load; the next frame of 0.3 s is the
    // first one counted in cnt.
    Step(2, 0.25f);
    Step(1, 0.3f);
    ASSERT_TRUE(manager->operation);
    EXPECT_FLOAT_EQ(manager->cnt, 0.3f);

    // The second request resets the count and lets go of the held operation, so the first scene
    // still activates on the next frame.
    manager->LoadScene(SceneName::Onboarding);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "!!!!!!!Fail wait loading!!!!!!!!"));
    EXPECT_EQ(manager->cnt, 0.0f);
    EXPECT_FALSE(manager->operation);
    Step();
    EXPECT_EQ(ActiveScene(), "Dictionary") << "the abandoned load is not left held";
    Step(1, 0.25f);
    // With the plain step of 0.02 s above, the new fade has run 0.02 + 0.25 + 0.23 = 0.5 s, just
    // enough to start its load.
    Step(1, 0.23f);
    ASSERT_TRUE(manager->operation) << "the new load starts after its own fade";
    // Six frames give 1.8 s. Had the 0.3 s of the first switch been kept, the count would stand at
    // 2.1 s and the switch would be over.
    Step(6, 0.3f);
    EXPECT_TRUE(manager->IsLoading()) << "two seconds are counted anew";
    Step(1, 0.3f);
    EXPECT_FALSE(manager->IsLoading());
    Step();
    EXPECT_EQ(ActiveScene(), "Onboarding");
}

TEST_F(LoadingSceneManagerTest, AGivenTitleAndDownloadedIconReplaceTheSceneOnes) {
    const auto png = engine::Texture2D(4, 2).EncodeToPNG();
    testing_support::LoopbackServer server;
    server.On("GET", "/icon.png", [&](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, std::string(png.begin(), png.end())).WithHeader("Content-Type", "image/png");
    });
    manager->LoadScene(SceneName::Dictionary, "Live now", server.BaseUrl() + "/icon.png");
    EXPECT_EQ(Canvas().displayText->text(), "Live now");
    EXPECT_EQ(Canvas().displayIcon->color().a, 0.0f) << "transparent until the picture arrives";
    // The picture comes over a real loopback connection, so the test has to wait for it and cannot
    // count frames.
    ASSERT_TRUE(Await([&] { return Canvas().useIconDownload; }));
    EXPECT_EQ(Canvas().displayIcon->color(), engine::Color(1, 1, 1, 1));
    // Twice as wide as high, inside the canvas's 100 x 100.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(Canvas().displayIcon->transform())->sizeDelta(),
              engine::Vector2(100.0f, 50.0f));
    Canvas().DisableIcon();
    EXPECT_FALSE(Canvas().displayIcon->texture());
    EXPECT_FALSE(Canvas().useIconDownload);
}

TEST_F(LoadingSceneManagerTest, EachShowingPicksOneTintAndTheBarFillsImageAndSlider) {
    manager->LoadScene(SceneName::Dictionary);
    const engine::Color tint = Canvas().mainBackground->color();
    // A second showing without an end in between keeps the tint, since IsFirst is already false.
    // OnTriggerEnd sets it again.
    Canvas().ShowLoadingVisuals("again");
    EXPECT_EQ(Canvas().mainBackground->color(), tint);
    EXPECT_FALSE(Canvas().IsFirst);
    int picks = 0;
    // rfind with position 0 matches only at the start of the message, so this counts the log lines
    // that begin with the prefix.
    for (const auto& entry : log.Entries()) picks += entry.message.rfind("********* ColorIndex = ", 0) == 0;
    EXPECT_EQ(picks, 1);
    Canvas().OnTriggerEnd();
    EXPECT_TRUE(Canvas().IsFirst) << "the next showing picks again";
    EXPECT_FALSE(Canvas().gameObject()->activeSelf());

    auto* both = engine::GameObject::CreateWith<engine::RectTransform>("Both");
    both->AddComponent<engine::Image>();
    both->AddComponent<engine::Slider>();
    auto* bar = both->AddComponent<LoadingScreen::Progress>();
    // The bar finds the image on its own object and makes it a filled one, the only image type on
    // which a fill amount is visible.
    EXPECT_EQ(bar->img->type(), engine::Image::Type::Filled);
    bar->FillAmount(0.25f);
    EXPECT_FLOAT_EQ(bar->img->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.25f);

    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<LoadingScreen::SoundTransition>();
    EXPECT_FALSE(sounds->RandomSound());
    // With a single clip in the list the random choice has one possible result and can be compared
    // exactly.
    sounds->clipBM = {engine::AudioClip::Create("pop", 10, 1, 8000, false)};
    EXPECT_EQ(sounds->RandomSoundBM(), sounds->clipBM[0]);
}

} // namespace
