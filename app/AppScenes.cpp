#include "app/AppScenes.h"
#include "app/AnalyticsNames.h"
#include "app/AppServices.h"
#include "app/DevScenes.h"
#include "app/GameTable.h"
#include "app/HomeSceneParts.h"
#include "app/HomeNotifications.h"

#include "account/BoardingManager.h"
#include "activities/frame/PictureAnswerScene.h"
#include "activities/cards/camera/WebCamFaceTemplate.h"
#include "activities/frame/objectinput/ObjectInputTemplate.h"
#include "activities/tracing/tracing/BezierToolScene.h"
#include "app/PlayroomScene.h"
#include "playroom/room/PlayroomRoom.h"
#include "playroom/room/closet/DressingRoomScene.h"
#include "account/FacebookManager.h"
#include "account/ParentVerify.h"
#include "account/onboarding/OnboardingScene.h"
#include "account/panels/SelectChild.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/welcome/WelcomeScene.h"
#include "backend/notifications/ProcessDeepLinkNotification.h"
#include "backend/scenes/SceneName.h"
#include "backend/startup/FoundationServices.h"
#include "backend/startup/GameConfig.h"
#include "backend/startup/SplashScreenForGame.h"
#include "backend/startup/StartupScenes.h"
#include "backend/startup/StoreReview.h"
#include "dictionaryscreens/browser/DictWordManager.h"
#include "dictionaryscreens/browser/DictionaryScene.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "home/media/MediaScene.h"
#include "home/oneclick/OneClickHandle.h"
#include "backend/storage/LocalDataPlayer.h"
#include "home/scene/GameDirector.h"
#include "home/scene/GameManager.h"
#include "home/scene/HomePanels.h"
#include "home/scene/InboxBadge.h"
#include "stories/inbox/InboxBuild.h"
#include "stories/list/StoryListScene.h"
#include "home/scene/SideMenuBehaviour.h"
#include "home/scene/TabControl.h"
#include "school/HomeUIControl.h"
#include "school/SideMenuWexa.h"
#include "school/WexaDataCenter.h"
#include "school/WexaEventLog.h"
#include "school/WexaHome.h"
#include "seams/school/WexaAnalytics.h"
#include "learning/ActivityManager.h"
#include "learning/DailyLessonDataManager.h"
#include "learning/video/MovieGameScene.h"
#include "learning/video/VideoSubtitleManager.h"
#include "activities/frame/live/LiveGameBehavior.h"
#include "activities/frame/live/LiveGameEntry.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/net/LiveNetworking.h"
#include "seams/liveclass/LiveClassRoomSeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace vorlex {
namespace {

// The start-up, the onboarding scene and the store review reach the account
// subsystem through the seams they offer.
void ConnectStartup() {
    SplashScreenForGame::socialLoginStart = &FacebookManager::InitFacebook;
    SplashScreenForGame::parentGate = [](bool immediate, std::function<void(bool)> callback) {
        ParentVerify::Show(immediate, std::move(callback));
    };
    SplashScreenForGame::preLoadData = &BoardingManager::PreLoadData;
    BoardingManager::openChildPicker = [](BoardingManager::PickedCallback picked) {
        if (Account::SelectChild* picker = Account::SelectChild::Create()) picker->Show(std::move(picked));
    };
    ConnectFoundationServices();
    StoreReview::parentGate = [](std::function<void(bool)> callback) { ParentVerify::Show(std::move(callback)); };
}

// The end of every game sends the words it taught as learning points; an
// activity starts once its video subtitles are in; a dictionary cell opens its
// word through the word page of the home scene.
void ConnectLearning() {
    ActivityManager::openDictionaryWord = [] {
        if (auto* words = engine::Object::FindObjectOfType<DicLibrary::DictWordManager>(true))
            words->ProgressRedirectData();
    };
    ActivityManager::saveLearnedData = [] { DailyLessonDataManager::Instance()->SaveLearnedData(); };
    ActivityManager::loadSubtitle = [](std::function<void()> then) {
        VideoSubtitleManager::Instance()->LoadSubtitle(std::move(then));
    };
}

// An account deletion signs out as the side menus do; a push message's inbox
// opening goes to the open home scene; a one-click activity moves on through
// the one-click button's own step; the inbox badges follow the home scene,
// whose inbox slot holds the inbox screen.
void ConnectHome() {
    PopupDeletePanel::signOut = &SideMenuBehaviour::SignOut;
    ActivityManager::advanceOneClick = &OneClickHandle::AdvanceActivity;
    ProcessDeepLinkNotification::openChat = [] {
        if (auto* home = engine::Object::FindObjectOfType<newLearningPath::GameManager>()) home->OpenChat();
    };
    newLearningPath::ConnectInboxBadge();
    KMInbox::ConnectInbox();
}

// The video lesson carries the picture answers of the games played on it.
void BuildLessonScene(engine::Scene scene) {
    MovieGameScene::Build(scene);
    for (engine::GameObject* root : scene.GetRootObjects())
        if (root->name() == "LessonCanvas") PictureAnswerScene::Build(root->transform());
}

// A live class creates the template its remote scene table names for a game type.
void ConnectLiveClass() {
    LiveGameBehavior::templateOfGame = [](const std::string& game_type) {
        const std::optional<SceneConfig> config = GameConfig::Instance()->GetSceneConfig(game_type);
        return config ? config->prefab : std::string();
    };
    // A class game's reward: the jewels go to the wallet, and as many stars to the class's.
    LiveClass::LiveGameEntry::giveResult = [](std::int32_t jewels) {
        DailyLessonDataManager::Instance()->IncreaseJewel(jewels);
        LiveClass::LiveDataControl::Instance()->IncreaseStar(jewels);
    };
    // The joined class, read without creating the live-class client.
    LiveClassRoomSeam::currentClassRoom = []() -> std::optional<LiveClass::ClassRoom> {
        auto* live = engine::Object::FindObjectOfType<LiveNetworking>();
        return live ? live->currentClassRoom : std::nullopt;
    };
    // The home page listens to the parent's inbox notification of the realtime database.
    newLearningPath::HomePanels::registerInboxNotification = [] {
        if (auto* live = LiveNetworking::Instance()) live->RegisterInboxNotification();
    };
}

// The templates that scenes carry as parts, not games of their own: the live class's face
// camera and the object-input editor. The curve letters' blueprint editor rewrites shared
// content: test builds only.
void RegisterGameParts() {
    WebCamFaceTemplate::Register();
    ObjectInputTemplate::Register();
    if (IsTestBuild()) RegisterSceneWithServices(BezierToolScene::kName, &BezierToolScene::Build);
}

// The school edition's selection: assignment mode needs the edition, an assignment and a
// student; the tab bar's free practice clears the assignment. The switch into play mode runs the
// school flow check, and the newer home's school menu leads back. Spoken words and the timing of
// activities go to its event log.
void ConnectSchool() {
    WEXA::WexaAssignment::assignmentMode = &WEXA::WexaDataCenter::AssignmentMode;
    TabControl::clearAssignment = [] { WEXA::WexaDataCenter::Instance()->ClearAssignment(); };
    GameDirector::checkSchoolFlow = &WEXA::Home::SideMenuWexa::CheckFlow;
    SideMenuBehaviour::showSchoolSetting = [] {
        if (WEXA::Home::HomeUIControl* control = WEXA::Home::HomeUIControl::Instance()) control->ShowSetting();
    };
    WEXA::Home::SideMenuWexaNewHomePage::Template();
    WEXA::WexaAnalytics::TrackWord = &WEXA::WexaEventLog::TrackWord;
    WEXA::WexaAnalytics::TrackStartActivity = [](const std::string& gameName, const std::string& cellName) {
        WEXA::WexaEventLog::Instance()->TrackStartActivity(gameName, cellName);
    };
    WEXA::WexaAnalytics::TrackEndActivity = [](const std::string& gameName) {
        WEXA::WexaEventLog::Instance()->TrackEndActivity(gameName);
    };
    WEXA::WexaAnalytics::TrackEndAllGames = [] { WEXA::WexaEventLog::Instance()->TrackEndAllGames(); };
}

} // namespace

void RegisterAppScenes() {
    ConnectStartup();
    ConnectLearning();
    ConnectHome();
    ConnectLiveClass();
    ConnectSchool();
    // The first scene only opens the splash, which makes the long-lived services.
    engine::SceneManager::RegisterScene(StartupScenes::kInitScene, &StartupScenes::BuildInitScene);
    RegisterSceneWithServices(engine::EnumName(SceneName::SplashScene), &StartupScenes::BuildSplashScene);
    RegisterSceneWithServices(engine::EnumName(SceneName::Onboarding), &Onboarding::BuildOnboardingScene);
    RegisterSceneWithServices(engine::EnumName(SceneName::Welcome), &newUI::Welcome::BuildWelcomeScene);
    RegisterSceneWithServices(engine::EnumName(SceneName::newLearningPath), [](engine::Scene scene) {
        BuildHomeScene(scene);
        BuildHomeNotifications(scene);
    });
    RegisterSceneWithServices(engine::EnumName(SceneName::Media), &MediaScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::MovieGame), &BuildLessonScene);
    RegisterGames();
    RegisterGameParts();
    RegisterSceneWithServices(engine::EnumName(SceneName::WexaHome), &WEXA::WexaHome::BuildScene);
    RegisterSceneWithServices(engine::EnumName(SceneName::Dictionary), &DictionaryScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::ShortStoryGames), &StoryListScene::Build);
    // The playroom's room with the app's entries to the games played over it.
    PlayroomScene::Connect();
    Zerezore3V::PlayroomRoom::RegisterScenes(&RegisterSceneWithServices, &PlayroomScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::DressingRoom3D),
                              &Assets::ClosetRoom::DressingRoomScene::Build);
    RegisterDevScenes();
}

} // namespace vorlex
