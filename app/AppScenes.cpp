#include "app/AppScenes.h"
#include "app/AnalyticsNames.h"
#include "app/AppServices.h"
#include "app/DevScenes.h"
#include "app/HomeSceneParts.h"
#include "app/HomeNotifications.h"

#include "account/BoardingManager.h"
#include "activities/conversation/minichat/MiniChatScene.h"
#include "activities/conversation/minichat/menu/MiniChatMenuScene.h"
#include "activities/cards/dragdrop/DragAndDropScene.h"
#include "activities/frame/PictureAnswerScene.h"
#include "activities/cards/match/MatchScene.h"
#include "activities/cards/slidepuzzle/SlidePuzzleScene.h"
#include "activities/cards/swipe/SwipeScene.h"
#include "activities/cards/whackamole/WhackAMoleScene.h"
#include "activities/cards/dragcombo/DragComboScene.h"
#include "activities/cards/treasure/TreasureHuntScene.h"
#include "activities/cards/tap/TapTemplates.h"
#include "activities/conversation/talk/RepeatGameScene.h"
#include "activities/conversation/talk/TalkTemplates.h"
#include "activities/cards/tapstory/TapStoryScene.h"
#include "activities/cards/camera/WebCamFaceTemplate.h"
#include "activities/frame/objectinput/ObjectInputTemplate.h"
#include "activities/cards/minigames/MiniGamesTemplate.h"
#include "activities/conversation/tour/TourScenes.h"
#include "activities/tracing/tracing/BezierToolScene.h"
#include "activities/tracing/tracing/TracingBezierScene.h"
#include "activities/tracing/tracing/TracingScene.h"
#include "activities/tracing/spelling/WAMCScene.h"
#include "app/PlayroomScene.h"
#include "activities/tracing/flying/FlyingGameScene.h"
#include "activities/tracing/spelling/PhonicSpellingScene.h"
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
#include "home/scene/GameManager.h"
#include "home/scene/InboxBadge.h"
#include "home/scene/SideMenuBehaviour.h"
#include "home/scene/TabControl.h"
#include "school/WexaEventLog.h"
#include "school/WexaHome.h"
#include "seams/school/WexaAnalytics.h"
#include "learning/ActivityManager.h"
#include "learning/DailyLessonDataManager.h"
#include "learning/video/MovieGameScene.h"
#include "learning/video/VideoSubtitleManager.h"
#include "activities/frame/live/LiveGameBehavior.h"
#include "learning/Wallet.h"
#include "playroom/world/InterfaceControl.h"
#include "dictionaryscreens/speechlab/SpeakingGameScene.h"
#include "speechscreens/lab/SpeechLabTemplate.h"
#include "activities/dictionary/DictionarySpeakingGameScene.h"
#include "speechscreens/lab/WordRecordTemplate.h"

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
// the one-click button's own step; the inbox badges follow the home scene.
void ConnectHome() {
    PopupDeletePanel::signOut = &SideMenuBehaviour::SignOut;
    ActivityManager::advanceOneClick = &OneClickHandle::AdvanceActivity;
    ProcessDeepLinkNotification::openChat = [] {
        if (auto* home = engine::Object::FindObjectOfType<newLearningPath::GameManager>()) home->OpenChat();
    };
    newLearningPath::ConnectInboxBadge();
}

// The video lesson carries the picture answers of the games played on it.
void BuildLessonScene(engine::Scene scene) {
    MovieGameScene::Build(scene);
    for (engine::GameObject* root : scene.GetRootObjects())
        if (root->name() == "LessonCanvas") PictureAnswerScene::Build(root->transform());
}

// A live class creates the template its remote scene table names for a game type,
// among them the templates of the card games.
void ConnectLiveClass() {
    PictureAnswerScene::RegisterTemplates();
    TapTemplates::Register();
    TapStoryScene::RegisterTemplates();
    DragAndDropScene::RegisterTemplates();
    WhackAMoleScene::RegisterTemplates();
    TreasureHuntScene::RegisterTemplates();
    DragComboScene::RegisterTemplates();
    LiveGameBehavior::templateOfGame = [](const std::string& game_type) {
        const std::optional<SceneConfig> config = GameConfig::Instance()->GetSceneConfig(game_type);
        return config ? config->prefab : std::string();
    };
}

// The card games that have scenes of their own, with their templates.
void RegisterCardGames() {
    SwipeScene::RegisterTemplate();
    RegisterSceneWithServices(engine::EnumName(SceneName::SwipeGame), &SwipeScene::Build);
    SlidePuzzleScene::RegisterTemplate();
    RegisterSceneWithServices(engine::EnumName(SceneName::SlidePuzzle), &SlidePuzzleScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::WhackAMole), &WhackAMoleScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::TreasureHunt), &TreasureHuntScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::DragCombo), &DragComboScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::MatchGame), &MatchScene::Build);
    DictionarySpeakingGameScene::RegisterTemplate();
    RegisterSceneWithServices(engine::EnumName(SceneName::DictionarySpeakingGame), &DictionarySpeakingGameScene::Build);
    // The templates that scenes carry as parts: the live class's face camera,
    // the object-input editor and the two stand-alone mini-games.
    WebCamFaceTemplate::Register();
    ObjectInputTemplate::Register();
    MiniGamesTemplate::Register();
}

// The tracing games' scenes with their templates.
void RegisterTracingGames() {
    TracingScene::RegisterTemplates();
    RegisterSceneWithServices(engine::EnumName(SceneName::TracingGame), &TracingScene::Build);
    TracingBezierScene::RegisterTemplates();
    RegisterSceneWithServices(engine::EnumName(SceneName::TracingBezierGame), &TracingBezierScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::WrackAMoleCard), &WAMCScene::Build);
    FlyingGameScene::RegisterTemplates();
    RegisterSceneWithServices(engine::EnumName(SceneName::FlyingGame), &FlyingGameScene::Build);
    PhonicSpellingScene::RegisterTemplates();
    RegisterSceneWithServices(engine::EnumName(SceneName::PhonicSpelling), &PhonicSpellingScene::Build);
    // The curve letters' blueprint editor rewrites shared content: test builds only.
    if (IsTestBuild()) RegisterSceneWithServices(BezierToolScene::kName, &BezierToolScene::Build);
}

// The speech lab's reward is credited to the child's wallet until the playroom shows its own;
// the child's recorded words open from the lab's panel.
void ConnectSpeechLab() {
    SpeechLabTemplate::Register();
    WordRecordTemplate::Register();
    PlayRoom::InterfaceControl::createReward = [](int coins) {
        if (coins > 0) Wallet::Instance()->IncreaseJewel(static_cast<std::uint32_t>(coins));
    };
}

// The school edition's selection: assignment mode needs the edition, an assignment and a
// student; the tab bar's free practice clears the assignment. Spoken words go to its event log.
void ConnectSchool() {
    WEXA::WexaDataCenter::assignmentMode = [] {
        return LocalDataPlayer::ActiveWexa() && WEXA::WexaDataCenter::selectedAssignment &&
               WEXA::WexaDataCenter::SelectionStudent;
    };
    TabControl::clearAssignment = [] { WEXA::WexaDataCenter::selectedAssignment.reset(); };
    WEXA::WexaAnalytics::TrackWord = &WEXA::WexaEventLog::TrackWord;
}

} // namespace

void RegisterAppScenes() {
    ConnectStartup();
    ConnectLearning();
    ConnectHome();
    ConnectLiveClass();
    ConnectSpeechLab();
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
    TalkTemplates::Register();
    RegisterSceneWithServices(engine::EnumName(SceneName::RepeatGame), &RepeatGameScene::Build);
    RegisterCardGames();
    RegisterTracingGames();
    RegisterSceneWithServices(engine::EnumName(SceneName::SpeechLab), &SpeakingGameScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::WexaHome), &WEXA::WexaHome::BuildScene);
    RegisterSceneWithServices(engine::EnumName(SceneName::TapStory), &TapStoryScene::Build);
    // The conversation tour: its town, where the remote configuration sends "CHR", and the mission list.
    TourScenes::RegisterTemplates();
    RegisterSceneWithServices(engine::EnumName(SceneName::EmptyScene1), &TourScenes::BuildTown);
    RegisterSceneWithServices(engine::EnumName(SceneName::Office), &TourScenes::BuildOffice);
    RegisterSceneWithServices(engine::EnumName(SceneName::Dictionary), &DictionaryScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::DictGame), &DictionaryScene::BuildDictGame);
    RegisterSceneWithServices(engine::EnumName(SceneName::MiniChat), &MiniChatScene::Build);
    // The least playroom of ours, with the games played over it.
    PlayroomScene::Connect();
    RegisterSceneWithServices(engine::EnumName(SceneName::ZereZore3V), &PlayroomScene::Build);
    RegisterSceneWithServices(engine::EnumName(SceneName::MiniChatMenu), &MiniChatMenuScene::Build);
    RegisterDevScenes();
}

} // namespace vorlex
