/*
 * Prepares a runner lesson and brings it to the stage a test needs. A test first writes its set
 * with PlaySet or FiveWords, then calls AwaitPlayPanel or StartRun, which goes through the former.
 * Manager, Player and Words look up the live objects on each call, so they can be used only once
 * the scene holds a game manager.
 */
#include "tests/games/runner/RunnerFixture.h"

#include "app/AppServices.h"

#include "games/runner/runner/RunnerScene.h"

#include "backend/scenes/SceneName.h"
#include "backend/startup/GameConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/EnumNames.h"

namespace runner_testing {

RunnerFixture::RunnerFixture() {
    gameType = "RUNNINGGAME";
    // The configuration is a shared instance, so an entry that is already there is replaced rather
    // than kept.
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("RUNNINGGAME",
                                                                    SceneConfig{"RUNNINGGAME", {"RunningGame"}, ""});
    // The start-up sends half the runs of the scene to the older runner's: here both play this runner.
    vorlex::RegisterSceneWithServices(engine::EnumName(SceneName::RunningGame2), &RunnerScene::Build);
}

// The texts go into the JSON unescaped, so a quotation mark or backslash in a word would break the
// record. Item("kitten", "cat") keeps the word kitten but asks for cat.png.
std::string RunnerFixture::Item(const std::string& word, const std::string& picture, const std::string& scale) const {
    return R"({"word":")" + word + R"(","image_uri":")" + Media((picture.empty() ? word : picture) + ".png") +
           R"(","hit_audio_uri":"","voice_name":"","tts_message":"","scale":")" + scale + R"("})";
}

// The extra fields follow the closing bracket directly, so a non-empty extra must begin with a
// comma, as in ,"theme":1.
void RunnerFixture::PlaySet(const std::string& items, const std::string& extra) {
    games["run"] = R"({"items_info":[)" + items + "]" + extra + "}";
    gameData = R"([{"game_type":"RUNNINGGAME","game_id":"run","ending_effect":true,"sub_id_list":["run"]}])";
}

void RunnerFixture::FiveWords(const std::string& extra) {
    std::string items;
    for (const char* word : {"cat", "dog", "bird", "apple", "star"}) items += (items.empty() ? "" : ",") + Item(word);
    PlaySet(items, extra);
}

RunningGame::GameManager& RunnerFixture::Manager() {
    return *engine::Object::FindObjectOfType<RunningGame::GameManager>();
}

RunningGame::PlayerManager& RunnerFixture::Player() { return *Manager().playerManager; }

RunningGame::WordsManager& RunnerFixture::Words() { return *Manager().wordsManager; }

void RunnerFixture::AwaitPlayPanel() {
    StartGame<RunningGame::GameManager>();
    // A failed ASSERT in StartGame leaves only that function, so the failure has to be asked for
    // here before going on.
    if (HasFatalFailure()) return;
    // The lambda looks the manager up itself and tests it for null, because Manager() dereferences
    // its result and the scene may not be there during the first steps.
    ASSERT_TRUE(Await([] {
        auto* manager = engine::Object::FindObjectOfType<RunningGame::GameManager>();
        return manager && manager->dataIsReady && manager->play_panel->activeInHierarchy();
    }));
}

void RunnerFixture::StartRun() {
    AwaitPlayPanel();
    if (HasFatalFailure()) return;
    Tap(*Manager().play_btn->gameObject());
    ASSERT_TRUE(Await([] { return Manager().gameStart; }));
}

void RunnerFixture::AwaitLanding() {
    ASSERT_TRUE(Await([] { return Player().isGrounded; }, 500));
}

// Requests stay in order and repeats are kept, so a picture asked for twice shows up twice. Only
// the part after the last slash is returned, such as cat.png.
std::vector<std::string> RunnerFixture::PictureRequests() const {
    std::vector<std::string> pictures;
    for (const auto& request : server.Requests())
        if (request.path.ends_with(".png")) pictures.push_back(request.path.substr(request.path.rfind('/') + 1));
    return pictures;
}

} // namespace runner_testing
