/*
 * Builds the real home scene and follows it from arrival to the places its buttons lead to. A test
 * first seeds the shared stores (GameConfig, DeviceConfig, LocalDataPlayer), then loads the scene,
 * because the arrival popups read them while it opens. It then acts through injected taps,
 * directly invoked buttons or GameDirector::GoTo, and steps frames until the result is visible.
 * Actions behind the parent gate go on only after PassGate(). GameManager's static values outlive
 * a scene load, so a test that needs another first visit in the same run resets isFirstTime
 * itself.
 */
#include "account/ParentVerify.h"
#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/ParentSettingPopup.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/parentsettings/SelectImageItemPopup.h"
#include "account/popups/SharePopup.h"
#include "account/welcome/NotifyIcon.h"
#include "backend/startup/StoreReview.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "home/scene/GameDirector.h"
#include "home/scene/GameManager.h"
#include "home/scene/HomePanels.h"
#include "home/scene/HomeScene.h"
#include "home/scene/InboxBadge.h"
#include "home/scene/TabControl.h"
#include "home/newhome/NewHomePagePanel.h"
#include "home/newhome/NewHomepageManager.h"
#include "home/offers/OfferPopups.h"
#include "home/scene/NewHomePageSideMenu.h"
#include "home/scene/SideMenuEnglish.h"
#include "learning/ActivityDataManager.h"
#include "learning/entry/NewsPopup.h"
#include "learning/entry/TutorialVideoPopup.h"
#include "seams/school/UserData.h"
#include "tests/learning/LearningFixture.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using newLearningPath::GameManager;
using newLearningPath::HomePanels;
using newLearningPath::Page;

// The home scene built by its builder behind the loading screen, on a
// 1280 x 720 screen, for a signed-in child; taps are the injected mouse.
class HomeSceneTest : public learning_testing::LearningFixture {
protected:
    HomeSceneTest() {
        engine::Screen::SetResolution(1280, 720);
        // The news popup is remembered per application version, so the version is fixed here and
        // the news test can expect exactly "2.4.0".
        engine::Application::version("2.4.0");
        // The listener outlives the fixture's members: the engine is torn down last.
        HomePanels::subscribeNewMessage = [slot = newMessage](std::function<void()> listener) {
            *slot = std::move(listener);
            // Subscribing hands back its own undo, which empties the slot. The slot holds one
            // listener; a second subscription would replace the first.
            return std::function<void()>([slot] { *slot = nullptr; });
        };
        engine::SceneManager::RegisterScene("newLearningPath", &newLearningPath::HomeScene::Build);
        // The app connects the inbox badges to the home scene with its other seams.
        newLearningPath::ConnectInboxBadge();
        // These destinations need no content: an empty builder is enough for a load to finish and
        // for the current scene to be checked.
        for (const char* name : {"ZereZore3V", "Media", "MiniChatMenu", "QuizToGoal", "ESLBook", "QuizGame",
                                 "WexaHome", "VorlexLiveClass", "QuizMenuCompetitive2", "VorlexNewLiveClass",
                                 "Zerezore3VTutorial"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        Dialog();
        LocalDataPlayer::ParentToken("parent-token");
        LocalDataPlayer::ChildToken("child-token");
    }

    // The dialog box lives in the persistent scene, as the start-up makes it.
    static void Dialog() {
        // The box is kept across scene loads, so a dialog raised in one scene can still be found
        // and dismissed after the next load.
        engine::GameObject* box = engine::GameObject::Create("Dialog");
        engine::Object::DontDestroyOnLoad(box);
        box->AddComponent<VorlexDialog>()->dialogObj = VorlexService::RegisterDialogTemplate();
    }

    // Opens the home scene and waits until its arrival popups have run.
    void OpenHome() {
        // The wait looks for a log line that an earlier visit also wrote. Without clearing the
        // log, a second call would return before the new scene had run its popups. A failed ASSERT
        // here leaves only this helper; the calling test carries on.
        log.Clear();
        manager->LoadScene(SceneName::newLearningPath);
        ASSERT_TRUE(Await([this] { return log.Contains("ProcessDisplayPopup"); }));
        Step();
    }
    GameManager& Home() { return *GameManager::Instance(); }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 40) and (300,
    // 80) give (200, 60). The component must sit on a RectTransform, as the cast is not checked.
    static engine::Vector2 Center(const engine::Component* c) {
        std::vector<engine::Vector3> corners;
        static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Moving, pressing and releasing each get a frame of their own, so that the input system sees
    // the pointer arrive, go down and come up in turn. The position is taken at the time of the
    // call; a button that is still moving has to come to rest first.
    void Tap(const engine::Component* c) {
        engine::Input::SetMousePosition({Center(c).x, Center(c).y, 0});
        Step();
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    // A null component counts as not shown, and so does one whose own object is active below an
    // inactive parent.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool DialogShown() { return static_cast<bool>(VorlexDialog::Instance()->dialog) &&
                                       VorlexDialog::Instance()->dialog->gameObject()->activeInHierarchy(); }
    // The parent answers the gate, which then fades out and reports.
    void PassGate() {
        // The action behind the gate runs when the gate reports, after its fade, so the 100 frames
        // are needed before its effect can be checked.
        ParentVerify::Instance()->SendAnswers(true);
        Step(100);
    }

    // Shared with the static subscribeNewMessage hook, so the slot stays valid for whichever of
    // the two lives longer. It holds an empty function until something subscribes.
    std::shared_ptr<std::function<void()>> newMessage = std::make_shared<std::function<void()>>();
};

TEST_F(HomeSceneTest, FirstVisitWaitsThenShowsNewsOncePerVersionAndLaterVisitsSkipIt) {
    GameConfig::Instance()->configData.is_news_system = true;
    OpenHome();
    // Before the learning-path tutorial was seen the popup canvas ignores touches for a while.
    EXPECT_FALSE(Shown(Home().tutorialBtn.get()));
    EXPECT_FALSE(Home().canvasUI2->GetComponent<engine::GraphicRaycaster>()->enabled());
    EXPECT_FALSE(Home().newsPopup->gameObject()->activeSelf());
    // Seconds divided by the frame time give the number of frames; the cast drops a fraction, and
    // the five extra frames make up for it.
    Step(static_cast<int>(GameManager::kFirstVisitWait / kDefaultDt) + 5);
    EXPECT_TRUE(Shown(Home().tutorialBtn.get()));
    EXPECT_TRUE(Home().canvasUI2->GetComponent<engine::GraphicRaycaster>()->enabled());
    EXPECT_TRUE(Home().newsPopup->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(Home().newsPopup->text->text(), "message_news_paid");
    // Showing the news also records the version. This entry is what keeps the popup closed for
    // 2.4.0 in the loop below.
    EXPECT_EQ(DeviceConfig::Instance()->NewsVersion(), std::vector<std::string>{"2.4.0"});

    // A later visit of the run shows no news.
    OpenHome();
    EXPECT_TRUE(Shown(Home().tutorialBtn.get()));
    // The popup could still come late, so its absence is checked only after 200 frames.
    Step(200);
    EXPECT_FALSE(Home().newsPopup->gameObject()->activeSelf());

    // A new run of the same version has seen the news; a new version has not.
    for (const auto& [version, shows] : std::vector<std::pair<std::string, bool>>{{"2.4.0", false}, {"2.5.0", true}}) {
        engine::Application::version(version);
        // False stands for a run that has had no visit yet, despite the name; the rating test sets
        // true for a later visit. With the tutorial marked as seen there is no first-visit wait,
        // so the news state can be read straight after OpenHome(). 2.4.0 is already recorded and
        // stays quiet, 2.5.0 is not and shows.
        GameManager::isFirstTime = false;
        DeviceConfig::Instance()->TutorialLearningPath(true);
        OpenHome();
        EXPECT_EQ(Home().newsPopup->gameObject()->activeSelf(), shows) << version;
    }
}

TEST_F(HomeSceneTest, LaterVisitAsksForRatingByTotalMinutesSinceFirstVisit) {
    // Total minutes matter, not the minute part of the time span: 65 minutes is 1 hour 5, and a
    // minute part of 5 would hardly differ from the 4 that must not ask.
    for (const auto& [minutes, asks] : std::vector<std::pair<double, bool>>{{4, false}, {65, true}}) {
        // Both the shown flag and an open dialog would carry over from the previous pass and blur
        // its result, so they are cleared before each visit.
        StoreReview::isShow = false;
        VorlexDialog::Dismiss();
        GameManager::isFirstTime = true;
        GameManager::onFirstTimeStay = engine::Clock::Now().AddMinutes(-minutes);
        OpenHome();
        // Some other dialog may be open, so the text is compared too; it is read only once a
        // dialog is known to be shown.
        EXPECT_EQ(DialogShown() && VorlexDialog::Dialog()->contentText->text() == "message_rateApp", asks) << minutes;
    }
}

TEST_F(HomeSceneTest, InboxBadgeFollowsNewMessagesUntilTheParentOpensTheInbox) {
    DeviceConfig::Instance()->TutorialLearningPath(true);
    OpenHome();
    std::vector<bool> raised;
    Home().OnNewMessage.Add([&raised](bool on) { raised.push_back(on); });
    EXPECT_FALSE(Home().inboxNoti->activeSelf());
    // Proves that the home scene has subscribed; calling an empty std::function on the next line
    // would throw.
    ASSERT_TRUE(*newMessage);
    (*newMessage)();
    EXPECT_TRUE(Home().inboxNoti->activeSelf());
    EXPECT_TRUE(Home().IsNewMessage());

    Tap(Home().inboxButton.get());
    EXPECT_FALSE(Home().m_InboxScript->activeSelf());  // the gate first
    PassGate();
    EXPECT_TRUE(Home().m_InboxScript->activeSelf());
    EXPECT_FALSE(Home().inboxNoti->activeSelf());
    EXPECT_FALSE(Home().IsNewMessage());
    // One event for the message and one for opening the inbox. This is compared before the calls
    // below, which raise the event again.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    // The badge itself follows the controller's event while it is shown.
    ASSERT_NE(Home().inboxNoti->GetComponent<NotifyIcon>(), nullptr);
    (*newMessage)();
    EXPECT_TRUE(Home().inboxNoti->activeSelf());
    Home().OnNewMessage.Invoke(false);
    EXPECT_FALSE(Home().inboxNoti->activeSelf());
}

// The monthly ticket gift runs once at each home start, but not for a school
// user playing the ordinary app.
TEST_F(HomeSceneTest, TheMonthlyGiftRunsAtTheHomeStartOutsideTheSchoolModes) {
    int runs = 0;
    // The hook is static and holds a reference to the local counter, so it is set back to null
    // before the counter goes out of scope.
    HomePanels::monthlyEvent = [&runs] { ++runs; };
    OpenHome();
    EXPECT_EQ(runs, 1);
    // With ChangeMode set and ActiveWexa not set, the user counts as a school user in the ordinary
    // app, and the count must stay at 1.
    LocalDataPlayer::ChangeMode(true);
    OpenHome();
    EXPECT_EQ(runs, 1);
    HomePanels::monthlyEvent = nullptr;
}

// Now is 10 May 2026 at noon; the server serves the offer pictures.
TEST_F(HomeSceneTest, ArrivalShowsTheUnwatchedOffersAndAPendingDeletion) {
    engine::Clock::Set(engine::DateTime(2026, 5, 10, 12, 0, 0, engine::DateTimeKind::Local), {});
    const auto png = engine::Texture2D(2, 2).EncodeToPNG();
    // The handler keeps its own copy of the encoded picture, so it can answer at any time during
    // the scene's loading. It matches any path below /offers/.
    server.OnRegex("GET", "/offers/.*", [body = std::string(png.begin(), png.end())](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, body);
    });
    // Against the clock set above, the first offer ended on 1 May, nine days earlier, and is
    // dropped; the second runs from 1 May to 1 June and is kept. That leaves the single entry
    // checked below.
    GameConfig::Instance()->configData.offer_data = std::vector<OfferPopupData>{
        {server.BaseUrl() + "/offers/old.png", "2026-04-01T00:00:00", "2026-05-01T00:00:00", ""},
        {server.BaseUrl() + "/offers/now.png", "2026-05-01T00:00:00", "2026-06-01T00:00:00", "live_class"}};
    auto account = std::make_shared<UserData>();
    account->email = "mum@example.com";
    // This lies 28 hours before the set clock, and the deletion panel still has to open on
    // arrival.
    account->deletion_time = "2026-05-09T08:00:00";
    LocalDataPlayer::UserData(account);
    DeviceConfig::Instance()->TutorialLearningPath(true);
    OpenHome();

    auto* offers = engine::Object::FindObjectOfType<OfferPopups>();
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->transform()->parent(), Home().canvasUI2->transform());
    ASSERT_EQ(offers->lists.size(), 1u);
    EXPECT_EQ(offers->lists[0].image_url, server.BaseUrl() + "/offers/now.png");
    EXPECT_TRUE(Home().popupDeletePanel->panelDeletion->activeSelf());
    EXPECT_FALSE(Home().profilePanel->gameObject()->activeSelf());

    // No offer left: no popup on the next first visit.
    engine::Object::Destroy(offers->gameObject());
    // The old popup is destroyed and the list emptied before the next first visit, so a popup
    // found afterwards could only be a new one made without an offer.
    GameConfig::Instance()->configData.offer_data = std::vector<OfferPopupData>{};
    GameManager::isFirstTime = false;
    OpenHome();
    EXPECT_EQ(engine::Object::FindObjectOfType<OfferPopups>(), nullptr);

    // The tutorial button makes the tutorial video over the popup canvas.
    Tap(Home().tutorialBtn.get());
    auto* tutorial = engine::Object::FindObjectOfType<TutorialVideoPopup>(true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->transform()->parent(), Home().canvasUI2->transform());
}

// The side menu's settings open behind the gate; their parent-settings button
// opens the parent settings; the profile's avatar and delete buttons reach
// the avatar picker and the deletion panel.
TEST_F(HomeSceneTest, TheAccountPanelsReachTheParentSettingsAvatarPickerAndDeletion) {
    DeviceConfig::Instance()->TutorialLearningPath(true);
    OpenHome();
    Tap(Home().sideMunuBtn.get());
    // The menu is made from a template when its button is tapped, hence the "(Clone)" in the name
    // it is looked up by.
    engine::Transform* menu = Home().canvasUI->Find("SideMenuEnglish(Clone)");
    ASSERT_NE(menu, nullptr);
    // The menu gets 60 frames to settle, because Tap() aims at where the button is at that moment.
    Step(60);
    Tap(menu->Find("Setting")->GetComponent<engine::Button>());
    EXPECT_FALSE(Shown(Home().settingPanel.get()));
    PassGate();
    ASSERT_TRUE(Shown(Home().settingPanel.get()));
    Step(90);
    // The popup is already in the scene but hidden, so the search has to include inactive objects.
    // The check for hidden comes before the click, to show that the click is what opens it.
    auto* parentSetting = engine::Object::FindObjectOfType<ParentSettingPopup>(true);
    ASSERT_NE(parentSetting, nullptr);
    EXPECT_FALSE(Shown(parentSetting));
    Home().settingPanel->parentSettingButton->onClick().Invoke();
    EXPECT_TRUE(Shown(parentSetting));

    Home().ShowProfile();
    Step(90);
    Home().profilePanel->selectAvatarBtn->onClick().Invoke();
    Step();
    EXPECT_TRUE(Shown(engine::Object::FindObjectOfType<SelectImageItemPopup>(true)));
    // Deleting an account passes the parent gate as well, so the deletion panel is expected only
    // after PassGate().
    Home().profilePanel->deleteAccount->onClick().Invoke();
    Step();
    PassGate();
    EXPECT_TRUE(Home().popupDeletePanel->panelDeletion->activeSelf());
}

TEST_F(HomeSceneTest, TheNewerHomeIsBuiltWhenTheConfigurationHoldsANewHomepageRecord) {
    DeviceConfig::Instance()->TutorialLearningPath(true);
    for (const bool newer : {false, true}) {
        // The presence of the record decides, not its content: a default-made record already
        // selects the newer home, and an empty optional the older one.
        GameConfig::Instance()->configData.new_homepage =
            newer ? std::optional<NewHomepageData>(NewHomepageData{}) : std::nullopt;
        // Going through another scene first makes the previous pass's home go away, so the
        // managers found later belong to the new load.
        manager->LoadScene(SceneName::Dictionary);
        ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
        manager->LoadScene(SceneName::newLearningPath);
        // Waiting for either manager lets one loop serve both homes. If the wrong one is built,
        // the wait still ends and the expectations below name the failing case.
        ASSERT_TRUE(Await([] {
            return engine::Object::FindObjectOfType<GameManager>() || engine::Object::FindObjectOfType<NewHomepageManager>();
        })) << newer;
        Step();
        EXPECT_EQ(engine::Object::FindObjectOfType<GameManager>() != nullptr, !newer);
        EXPECT_EQ(engine::Object::FindObjectOfType<NewHomePagePanel>(true) != nullptr, newer);
        if (!newer) continue;
        NewHomepageManager& home = *NewHomepageManager::Instance();
        ASSERT_TRUE(home.profilePanel && home.settingPanel && home.sharePopup);
        // Its settings reach its own parent settings.
        home.ShowSetting();
        Step(90);
        home.settingPanel->parentSettingButton->onClick().Invoke();
        EXPECT_TRUE(Shown(engine::Object::FindObjectOfType<ParentSettingPopup>(true)));
    }
}

TEST_F(HomeSceneTest, TabMenuDecidesWhichTabsAndButtonsShow) {
    struct Case {
        std::vector<std::string> keys;
        bool home, miniChat, liveClass, streaming, pronunciation;
    };
    // The two ends of the range: no key at all hides the tabs and buttons, and the full list shows
    // them, apart from the playground and chat-room buttons, which stay hidden even though their
    // keys are listed. The full list has to come last, as the tap after the loop needs the
    // live-class button.
    const std::vector<Case> cases = {
        {{}, false, false, false, false, false},
        {{"home_page", "mini_chat", "playground", "chat_room", "live_class", "live_streaming", "pronunciation"},
         true, true, true, true, true},
    };
    for (const Case& c : cases) {
        GameConfig::Instance()->configData.tab_menu = c.keys;
        OpenHome();
        auto* control = engine::Object::FindObjectOfType<TabControl>();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->homePageBtn->activeSelf(), c.home);
        EXPECT_EQ(control->minichatBtn->activeSelf(), c.miniChat);
        EXPECT_FALSE(control->playgroundBtn->activeSelf());
        EXPECT_FALSE(Shown(control->chatRoomBtn.get()));
        EXPECT_EQ(Shown(control->liveClassBtn.get()), c.liveClass);
        EXPECT_EQ(Shown(control->NewliveClassBtn.get()), c.streaming);
        EXPECT_EQ(Shown(control->pronunciationBtn.get()), c.pronunciation);
    }
    // A tap on the live-class button leaves the home scene for the class.
    Tap(engine::Object::FindObjectOfType<TabControl>()->liveClassBtn.get());
    EXPECT_EQ(manager->CurrentScene(), SceneName::VorlexLiveClass);
}

TEST_F(HomeSceneTest, GoToReachesEachDestination) {
    using Type = GameDirector::Type;
    // ChatRoom leads to the tutorial scene here because the playroom tour has not been marked as
    // seen; the end of this test sets that key and expects the room itself.
    const std::vector<std::pair<Type, SceneName>> scenes = {
        {Type::ChatRoom, SceneName::Zerezore3VTutorial},
        {Type::SpeechLab, SceneName::SpeechLab},
        {Type::Video, SceneName::Media},
        {Type::MiniChat, SceneName::MiniChatMenu},
        {Type::QuitToGo, SceneName::QuizToGoal},
        {Type::ESL, SceneName::ESLBook},
        {Type::QuizGame, SceneName::QuizGame},
        {Type::Dictionary, SceneName::Dictionary},
        {Type::Assignment, SceneName::WexaHome},
        {Type::AiClass, SceneName::VorlexLiveClass},
        {Type::Competition, SceneName::QuizMenuCompetitive2},
        {Type::PlayGround, SceneName::newLearningPath},
    };
    for (const auto& [type, scene] : scenes) {
        // Each pass starts from a finished load of the same neutral scene. The target is checked
        // one frame after GoTo, possibly while it is still loading, and this wait lets that load
        // end before the next GoTo.
        manager->LoadScene(SceneName::Dictionary);
        ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
        GameDirector::GoTo(type, "title");
        Step();
        EXPECT_EQ(manager->CurrentScene(), scene) << engine::EnumName(type);
    }
    // The school edition's assignments switch the app into it without the school-mode check.
    EXPECT_TRUE(LocalDataPlayer::ActiveWexa());
    EXPECT_FALSE(LocalDataPlayer::ChangeMode());
    LocalDataPlayer::ActiveWexa(false);

    // From another scene the home scene opens on the chosen page...
    manager->LoadScene(SceneName::Dictionary);
    ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
    // The PlayGround row has opened the home scene before, so an old log line could end the wait
    // below too soon.
    log.Clear();
    GameDirector::GoTo(Type::GamePanel, "Games");
    ASSERT_TRUE(Await([this] { return engine::Object::FindObjectOfType<GameManager>() && log.Contains("ProcessDisplayPopup"); }));
    EXPECT_EQ(GameManager::lastPage, Page::PLAYGROUND);
    EXPECT_TRUE(Home().playgroundContentManager->activeSelf());
    EXPECT_FALSE(Shown(Home().navigationTopicBtn.get()));
    // ...and inside it the page changes in place.
    GameDirector::GoTo(Type::LearningPath, "Home");
    Step();
    EXPECT_EQ(GameManager::lastPage, Page::HOMEPAGE);
    EXPECT_TRUE(Home().homePagePanel->activeSelf());
    EXPECT_FALSE(Home().playgroundContentManager->activeSelf());
    // No load is running one frame after GoTo, which shows that the page was switched inside the
    // open scene rather than by loading it again.
    EXPECT_FALSE(manager->IsLoading());
    // The playroom's first entry is its tour; once the tour is seen the entry opens the room.
    engine::PlayerPrefs::SetString(TabControl::kPlayroomTutorialKey, "true");
    manager->LoadScene(SceneName::Dictionary);
    ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
    GameDirector::GoTo(Type::ChatRoom, "title");
    Step();
    EXPECT_EQ(manager->CurrentScene(), SceneName::ZereZore3V);
}

TEST_F(HomeSceneTest, SchoolModeSwitchGivesUpAfterTheTimeOut) {
    auto school = std::make_shared<WEXA::UserData>();
    school->token = "school-token";
    LocalDataPlayer::WexaUserData(school);
    // No checkSchoolFlow is set at this point, so nothing answers and the check can end only
    // through its time-out.
    auto check = GameDirector::CheckSwitchToSchoolMode();
    Step(10);
    EXPECT_FALSE(check.IsCompleted());
    // The frame limit is the time-out turned from milliseconds into seconds and then into frames,
    // with 50 more as slack. A check that never ends fails here instead of hanging the test.
    ASSERT_TRUE(RunUntil([&] { return check.IsCompleted(); },
                         static_cast<int>(GameDirector::kSchoolFlowTimeoutMs / 1000 / kDefaultDt) + 50));
    EXPECT_FALSE(check.Result());
    EXPECT_TRUE(DialogShown());
    // A check that gave up leaves the stored mode as it was and tells the user through the dialog.
    EXPECT_FALSE(LocalDataPlayer::ChangeMode());

    // A flow that answers switches the stored mode.
    VorlexDialog::Dismiss();
    // This flow reports back at once, inside the call, so the second check has to cope with an
    // answer that arrives before it begins to wait.
    GameDirector::checkSchoolFlow = [](std::function<void()> done) { done(); };
    auto switched = GameDirector::CheckSwitchToSchoolMode();
    ASSERT_TRUE(RunUntil([&] { return switched.IsCompleted(); }));
    EXPECT_TRUE(switched.Result());
    EXPECT_TRUE(LocalDataPlayer::ChangeMode());
    // Switching the mode and entering the school edition are separate flags; this check sets only
    // the first.
    EXPECT_FALSE(LocalDataPlayer::ActiveWexa());
}

TEST_F(HomeSceneTest, SignOutFromTheSideMenuEndsInOnboardingWithTheTokensGone) {
    DeviceConfig::Instance()->TutorialLearningPath(true);
    LocalDataPlayer::Username("mum");
    const std::string videos = ActivityDataManager::GetVideoSavePath();
    // The clip lies in a lesson folder one level below the video path, so sign-out has to clear
    // subfolders as well.
    ASSERT_TRUE(engine::Files::CreateFolder(std::filesystem::path(videos) / "Les0"));
    const std::filesystem::path clip = std::filesystem::path(videos) / "Les0" / "clip.mp4";
    ASSERT_TRUE(engine::Files::WriteText(clip, "video"));
    OpenHome();
    Tap(Home().sideMunuBtn.get());
    engine::Transform* found = Home().canvasUI->Find("SideMenuEnglish(Clone)");
    ASSERT_NE(found, nullptr);
    engine::GameObject* menu = found->gameObject();
    Step(60);
    Tap(menu->transform()->Find("Logout")->GetComponent<engine::Button>());
    PassGate();
    ASSERT_TRUE(DialogShown());
    // Passing the gate only brings up a question; sign-out starts when its positive answer is
    // given.
    VorlexDialog::OnPositive("");
    ASSERT_TRUE(Await([this] { return manager->CurrentScene() == SceneName::Onboarding; }));
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "");
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "");
    // The user name outlives the sign-out, unlike the two tokens.
    EXPECT_EQ(LocalDataPlayer::Username(), "mum");
    EXPECT_EQ(LocalDataPlayer::Localization(), "English");
    EXPECT_FALSE(engine::Files::FileExists(clip)) << "the lesson videos are gone";
}

} // namespace

namespace {

// Both menus' switch into the school edition sets its flags and opens its home scene.
TEST_F(HomeSceneTest, SwitchModeOpensTheSchoolEditionsHome) {
    // Both functions take no arguments and need no menu object, so plain function pointers let one
    // loop cover them.
    for (void (*switchMode)() : {&SideMenuChinese::SwitchMode, &NewHomePageSideMenu::SwitchMode}) {
        // Both flags start at the opposite of what is expected, so the checks can pass only
        // through switchMode, also in the second pass, where the first has already left ActiveWexa
        // on.
        LocalDataPlayer::ActiveWexa(false);
        LocalDataPlayer::ChangeMode(true);
        switchMode();
        EXPECT_TRUE(LocalDataPlayer::ActiveWexa());
        EXPECT_FALSE(LocalDataPlayer::ChangeMode());
        ASSERT_TRUE(Await([this] { return manager->CurrentScene() == SceneName::WexaHome && !manager->IsLoading(); }));
        // Leaves the school home again; otherwise the second pass would find WexaHome already
        // current and prove nothing about its own switch.
        manager->LoadScene(SceneName::ZereZore3V);
        ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
    }
}

} // namespace
