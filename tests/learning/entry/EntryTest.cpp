/*
 * Taps the entry widgets of the learning path and checks where each tap leads: a download, a
 * scene, a dialog or a closed popup. An activity entry asks the store for missing videos, which
 * come from a second loopback server, and starts its game once none is missing. The news panel and
 * the tutorial popup are built on the same canvas, the latter playing a real clip from that
 * server. Downloads and video loading need real time as well as frames, so those waits go through
 * AwaitServed, while plain scene changes use Await.
 */
#include "learning/download/ActivityDataDownloader.h"
#include "learning/entry/ActivityItem.h"
#include "learning/entry/NewsPopup.h"
#include "learning/entry/TutorialVideoPopup.h"
#include "tests/learning/LearningFixture.h"
#include "tests/support/TestFiles.h"

#include "backend/startup/GameConfig.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/ui/Canvas.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using learning_testing::LearningFixture;

// The learning path of the fixture, one-second MP4 clips under /v/ of a
// second loopback server (anything else there is missing), the dialog box
// and empty game scenes.
class EntryTest : public LearningFixture {
protected:
    // The clip is read before the route that answers with it is registered. The dialog object is
    // needed by the tests that read messages, and the scenes are registered empty so that a change
    // to them can complete without building a game.
    EntryTest() {
        clip = *engine::Files::ReadText(testing_support::TinyVideo());
        clips.OnRegex("GET", "/v/.+", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, clip).WithHeader("Content-Type", "video/mp4");
        });
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        for (const char* name : {"MovieGame", "QuizGame", "VorlexLiveClass"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        canvas = QuorUI::MakeWith<engine::Canvas>("Canvas", nullptr, {1280, 720})->transform();
    }

    // Steps frames with a moment of real time between them for the server.
    bool AwaitServed(const std::function<bool()>& condition) {
        // Gives up after 600 steps and returns the outcome. Callers that cannot go on without the
        // condition wrap the call in ASSERT_TRUE.
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return condition();
            },
            600);
    }

    // Builds the entry while its object is inactive and activates it last, so code that runs on
    // activation finds the button and the title already set. The caller still has to call Setup to
    // give it an activity.
    ActivityItem* MakeItem() {
        engine::RectTransform* root = QuorUI::MakeRect("Item", canvas, {200, 200});
        root->gameObject()->SetActive(false);
        auto* item = root->gameObject()->AddComponent<ActivityItem>();
        item->m_btn = root->gameObject()->AddComponent<engine::Button>();
        item->text = QuorUI::MakeWith<engine::Text>("Title", root, {200, 40});
        root->gameObject()->SetActive(true);
        return item;
    }

    // The dialog pointer is tested first because it can be null before a message has been shown.
    // DialogText has no such test, so call it after this has returned true.
    static bool DialogShown() {
        return VorlexDialog::Instance()->dialog && VorlexDialog::Instance()->dialog->gameObject()->activeInHierarchy();
    }
    static std::string DialogText() { return VorlexDialog::Dialog()->contentText->text(); }

    testing_support::LoopbackServer clips;
    // Contents of the test video, kept to compare its size with that of the saved file.
    std::string clip;
    engine::Transform* canvas = nullptr;
};

// A tap on an entry whose video is missing downloads it and starts nothing;
// a tap while it downloads starts nothing either; once it is saved, a tap starts the activity.
TEST_F(EntryTest, AnActivityDownloadsItsVideosAndThenStarts) {
    LoadPath(R"(["a0","a2"])");
    ActivityDataManager& store = Store();
    (*store.UnitsInfo())[0].lessons[1].activities[0].game_data[0].video_data = {
        {clips.BaseUrl() + "/v/L1-U1-song.mp4"}};
    // Has to follow the change of video_data above, so that what it prepares includes the loopback
    // address.
    store.PrepareLessonResource();
    // The stored name differs from the one in the address: L1-U1-song.mp4 is saved as
    // L01_01_ONG.mp4, and lesson index 1 gives the folder Les2.
    const std::filesystem::path saved = dataPath() / "Videos" / "L1U1Les2" / "L01_01_ONG.mp4";

    ActivityItem* item = MakeItem();
    item->Setup((*store.UnitsInfo())[0].lessons[1].activities[0], 0, 1, 0);
    Step();
    item->m_btn->onClick().Invoke();
    // Waits until the download is listed, so that the second tap falls into a running download and
    // not before it.
    ASSERT_TRUE(AwaitServed([&] { return !ActivityDataDownloader::Instance()->downloadList.empty(); }));
    item->m_btn->onClick().Invoke();
    EXPECT_EQ(ActiveScene(), "SplashScene");
    ASSERT_TRUE(AwaitServed([&] { return std::filesystem::exists(saved); }));
    // An equal size shows that the whole clip was written, not just that a file was created.
    EXPECT_EQ(std::filesystem::file_size(saved), clip.size());
    EXPECT_EQ(ActiveScene(), "SplashScene");

    // The file can exist before the store counts it as present. The third tap has to wait for the
    // store, since a link still reported as missing would lead to a download instead of a start.
    AwaitServed([&] { return store.GetAvaliableVideoLinks(0, 1, 0).empty(); });
    item->m_btn->onClick().Invoke();
    // The tap makes the tapped entry the active one at once, with unit 0, lesson 1, activity 0 and
    // game 0; the scene follows some frames later.
    EXPECT_EQ(store.GetActiveIndex(), (ActivityDataManager::RootData{0, 1, 0, 0}));
    EXPECT_TRUE(Await([] { return ActiveScene() == "MovieGame"; }));
}

// An entry with no video to fetch starts at once; one marked skip only says so.
TEST_F(EntryTest, AnEntryWithoutVideosStartsAtOnceAndASkippedOneSaysItIsNotReady) {
    LoadPath("[]");
    ActivityItem* item = MakeItem();
    // Activity 1 of the first lesson is the one marked skip, so the tap must open the dialog and
    // leave the scene alone.
    item->Setup((*Store().UnitsInfo())[0].lessons[0].activities[1], 0, 0, 1);
    Step();
    item->m_btn->onClick().Invoke();
    Step();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "Under Construction!");
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();

    // The same item is set up again with a playable activity. The tap must now follow the new
    // data, with nothing left from the skipped one.
    item->Setup((*Store().UnitsInfo())[0].lessons[0].activities[0], 0, 0, 0);
    item->m_btn->onClick().Invoke();
    EXPECT_TRUE(Await([] { return ActiveScene() == "QuizGame"; }));
}

TEST_F(EntryTest, TheTitleIsTheTranslationOfTheActivitysTitle) {
    LoadPath("[]");
    ActivityItem* item = MakeItem();
    item->Setup((*Store().UnitsInfo())[0].lessons[0].activities[0], 0, 0, 0);
    // The untranslated title stays in titleKey and the label gets the translation; here both read
    // "First".
    EXPECT_EQ(item->titleKey, "First");
    EXPECT_EQ(item->text->text(), "First");
    EXPECT_EQ(item->info._id, "a0");
}

TEST_F(EntryTest, TheNewsButtonLeadsToTheLiveClassesAndCloseHidesThePanel) {
    engine::RectTransform* root = QuorUI::MakeRect("News", canvas, {800, 600});
    // Kept inactive while its parts are attached, as in MakeItem; Show then makes the panel
    // visible.
    root->gameObject()->SetActive(false);
    auto* news = root->gameObject()->AddComponent<NewsPopup>();
    news->text = QuorUI::MakeWith<engine::Text>("Text", root, {600, 100});
    news->btn = QuorUI::MakeWith<engine::Button>("Go", root, {200, 80});
    news->close = QuorUI::MakeWith<engine::Button>("Close", root, {80, 80});
    news->Show();
    // Lets the opening run its course before the text is read or a button is tapped. The shorter
    // wait after close does the same for hiding, which is not immediate.
    Step(90);
    EXPECT_EQ(news->text->text(), "message_news_paid");
    news->close->onClick().Invoke();
    Step(60);
    EXPECT_FALSE(root->gameObject()->activeSelf());

    // Shown a second time to prove that a closed panel can be reopened and that its button still
    // works.
    news->Show();
    Step(90);
    news->btn->onClick().Invoke();
    EXPECT_TRUE(Await([] { return ActiveScene() == "VorlexLiveClass"; }));
}

// Walks down the fallback chain by adding one entry at a time. With Thai alone neither the current
// language nor English has an address, so "one" is used; an empty English address counts as none
// and still gives "one"; a filled one finally wins.
TEST_F(EntryTest, TheTutorialAddressFollowsTheLanguageThenEnglishThenTheOneAddress) {
    GameConfigData& config = GameConfig::Instance()->configData;
    config.tutorial_video_url = "one";
    EXPECT_EQ(TutorialVideoPopup::GetVideoURL(), "one");
    config.tutorial_video_localize.emplace();
    config.tutorial_video_localize->insert_or_assign("Thai", "thai");
    EXPECT_EQ(TutorialVideoPopup::GetVideoURL(), "one");
    config.tutorial_video_localize->insert_or_assign("English", "");
    EXPECT_EQ(TutorialVideoPopup::GetVideoURL(), "one");
    config.tutorial_video_localize->insert_or_assign("English", "english");
    EXPECT_EQ(TutorialVideoPopup::GetVideoURL(), "english");
}

// The video plays with its cover moved behind it once the first frame is
// there; a tap pauses and resumes it; closing destroys the popup and tells
// its owner once.
TEST_F(EntryTest, TheTutorialPlaysTogglesAndClosesOnce) {
    // With no address there is nothing to play, so Show leaves the popup inactive instead of
    // presenting an empty player.
    GameConfig::Instance()->configData.tutorial_video_url = "";
    TutorialVideoPopup* hidden = TutorialVideoPopup::Create(canvas);
    hidden->Show();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    GameConfig::Instance()->configData.tutorial_video_url = clips.BaseUrl() + "/v/tutorial.mp4";
    TutorialVideoPopup* popup = TutorialVideoPopup::Create(canvas);
    int closed = 0;
    popup->OnCloseTutorial = [&] { ++closed; };
    popup->Show();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // Show returns before the clip is loaded. Pausing makes sense just once the player runs, so
    // the toggles wait for this.
    ASSERT_TRUE(AwaitServed([&] { return popup->mediaPlayer->IsPlaying(); }));
    Step();
    // Sibling index 0 is drawn first, which puts the cover behind the video.
    EXPECT_EQ(popup->fadeImg->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(popup->display->CurrentMediaPlayer(), popup->mediaPlayer.get());
    popup->OnClickToggleVideoPlay();
    EXPECT_TRUE(popup->mediaPlayer->IsPaused());
    popup->OnClickToggleVideoPlay();
    EXPECT_TRUE(popup->mediaPlayer->IsPlaying());

    // Taken before the close because the popup pointer is not usable afterwards. Destruction takes
    // effect by the next frame, hence the Step before the Ref is tested.
    engine::Ref<engine::GameObject> object = popup->gameObject();
    popup->closeBtn->onClick().Invoke();
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(closed, 1);
}

TEST_F(EntryTest, ATutorialThatCannotPlayNamesTheErrorAndGoesHome) {
    // The path lies outside /v/, so the clip route does not answer it and the player reports an
    // error in place of a first frame.
    GameConfig::Instance()->configData.tutorial_video_url = clips.BaseUrl() + "/missing.mp4";
    TutorialVideoPopup::Create(canvas)->Show();
    ASSERT_TRUE(AwaitServed([] { return DialogShown(); }));
    EXPECT_EQ(DialogText(), "LoadFailed");
    // Confirming the dialog is what leaves for the home scene; the error alone just shows the
    // message.
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    EXPECT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
}

} // namespace
