/*
 * Runs the home scene against a loopback server, with stories, playground cards and played records
 * served as JSON. The constructor puts the child, the scene configuration, the mini chat hooks and
 * the routes in place before it calls AnswerTheRest and Net. OpenHome then loads the scene on a
 * chosen page and waits for its popup step in the log. Played records and cards are read from
 * fixture fields at request time, so a test can change them up to the moment the page asks.
 */
#include "tests/home/playground/HomePagesFixture.h"

#include "home/minichat/MiniChatPanel.h"
#include "home/scene/HomeScene.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/LocalDataPlayer.h"

#include "foundation/ui/DialogTemplate.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Texture2D.h"

namespace home_testing {

// clang-format off
std::string StoryGames(const std::string& videoUrl) {
    // With a videoUrl ending in /media, g2 gets the icon /media/icon.png, which is the path the
    // constructor serves as an image. Its game is the one VIDEO entry; g1 and g3 are quizzes
    // without an icon.
    return R"([{"_id":"s0","name":"Greetings","activities":[
                 {"_id":"g1","title":"Hello","game_data":[{"game_type":"QUIZ"}]},
                 {"_id":"g2","title":"Goodbye","icon":")" + videoUrl + R"(/icon.png",
                  "game_data":[{"game_type":"VIDEO","video_data":[{"video_uri":")" + videoUrl + R"(/bye.mp4"}]}]}]},
               {"_id":"s1","name":"Colours","activities":[
                 {"_id":"g3","title":"Red","game_data":[{"game_type":"QUIZ"}]}]}])";
}
// clang-format on

HomePagesFixture::HomePagesFixture() {
    engine::Screen::SetResolution(1280, 720);
    auto child = std::make_shared<ChildrenProfile>();
    child->_id = "kid";
    LocalDataPlayer::ChildrenProfile(child);
    LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
    LocalDataPlayer::ParentToken("parent-token");
    LocalDataPlayer::ChildToken("child-token");
    auto& scenes = GameConfig::Instance()->configData.sceneConfig;
    scenes.insert_or_assign("QUIZ", SceneConfig{"QUIZ", {"QuizGame"}, "Games/TestGame"});
    scenes.insert_or_assign("VIDEO", SceneConfig{"VIDEO", {"MovieGame"}, "Games/TestGame"});
    scenes.insert_or_assign("CHAT", SceneConfig{"CHAT", {"MiniChat"}, ""});

    // The rating question was answered before. Asked on a later visit, its
    // dialog stops the game clock, which the loading screen's fade counts,
    // so a card tapped behind it would never open its scene.
    DeviceConfig::Instance()->RateApp(true);
    // These hooks keep what the chat panel sets up in the fixture instead of showing it. They
    // capture this object, so they are valid only while it lives.
    newLearningPath::MiniChatPanel::resetTopics = [this] {
        topics.clear();
        ++lessonSetups;
    };
    newLearningPath::MiniChatPanel::setTopic = [this](const std::string& key, std::function<void()> action) {
        topics.emplace_back(key, std::move(action));
    };
    engine::SceneManager::RegisterScene("newLearningPath", &newLearningPath::HomeScene::Build);
    // Empty builders let these scenes load by name without any game running in them.
    for (const char* name : {"QuizGame", "MiniChatMenu"})
        engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
    // The dialog must outlive the scene load in OpenHome, hence DontDestroyOnLoad.
    engine::GameObject* box = engine::GameObject::Create("Dialog");
    engine::Object::DontDestroyOnLoad(box);
    box->AddComponent<VorlexDialog>()->dialogObj = VorlexService::RegisterDialogTemplate();

    const std::string stories = StoryGames(server.BaseUrl() + "/media");
    server.On("GET", "/api/learningpath/user", testing_support::Reply(200, "[]"));
    server.On("GET", "/api/storygame", testing_support::Reply(200, stories));
    // The status is a field too, so a test can make this one request fail while the others
    // succeed.
    server.On("GET", "/api/storygame/user",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(playedStatus, played); });
    server.On("GET", "/api/playgroundview",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, playgroundCards); });
    server.On("GET", "/api/game/category",
              testing_support::Reply(200, R"([{"category":"Animals"},{"category":"Songs"}])"));
    // The icon is encoded from a real texture, so the client can decode what it receives.
    const auto png = engine::Texture2D(2, 2).EncodeToPNG();
    server.On("GET", "/media/icon.png", testing_support::Reply(200, std::string(png.begin(), png.end())));
    AnswerTheRest();
    Net();
}

// The page is stored before the load so that the new scene finds it. Clearing the log keeps the
// popup line of an earlier visit from ending the wait at once, and zeroing lessonSetups makes
// AwaitMiniChatLoaded count this visit alone.
void HomePagesFixture::OpenHome(newLearningPath::Page page) {
    newLearningPath::GameManager::lastPage = page;
    lessonSetups = 0;
    log.Clear();
    manager->LoadScene(SceneName::newLearningPath);
    ASSERT_TRUE(Await([this] { return log.Contains("ProcessDisplayPopup"); }));
    Step();
}

bool HomePagesFixture::AwaitMiniChatLoaded() {
    // Tests for exactly two topic resets since OpenHome, so a count that has already gone past two
    // does not satisfy it.
    return Await([this] { return lessonSetups == 2; });
}

newLearningPath::GameManager& HomePagesFixture::Home() { return *newLearningPath::GameManager::Instance(); }

// Keys come in the order they were set since the last reset, with repeated keys kept.
std::vector<std::string> HomePagesFixture::TopicKeys() const {
    std::vector<std::string> keys;
    for (const auto& topic : topics) keys.push_back(topic.first);
    return keys;
}

ActivityDataManager& HomePagesFixture::Store() { return *ActivityDataManager::Instance(); }

// Compares the whole path: a request for /api/storygame/user does not count towards
// /api/storygame.
std::size_t HomePagesFixture::Asked(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == path ? 1 : 0;
    return count;
}

} // namespace home_testing
