/*
 * Provides a learning path of fixed levels and units, with the child's progress, story games and
 * dashboard taken from fixture fields at request time. LoadPath sets the progress, then drives the
 * activity store through its initial load and its mapping; ActiveId tells which activity the store
 * chose.
 */
#include "tests/learning/LearningFixture.h"

namespace learning_testing {

LearningFixture::LearningFixture() {
    // The space and the ampersand in this id must be escaped in a URL query, or the server would
    // not receive the id whole.
    backend_testing::ChooseNewChild("kid 1&x");
    // The configuration exists before the REST client, so no server answer replaces it.
    auto& scenes = GameConfig::Instance()->configData.sceneConfig;
    scenes.insert_or_assign("QUIZ", SceneConfig{"QUIZ", {"QuizGame"}, "Games/TestGame"});
    scenes.insert_or_assign("VIDEO", SceneConfig{"VIDEO", {"MovieGame"}, "Games/TestGame"});
    scenes.insert_or_assign("TTS", SceneConfig{"TTS", {"MovieGame"}, "Games/TestGame"});
    server.On("GET", "/api/learningpath/level",
              testing_support::Reply(200, R"([{"name":"L1","startIndex":0,"endIndex":2},
                                              {"name":"L2","startIndex":2,"endIndex":3}])"));
    server.On("GET", "/api/learningpath", testing_support::Reply(200, kUnits));
    server.On("GET", "/api/learningpath/user",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, completed); });
    server.On("GET", "/api/storygame",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, storyGames); });
    server.On("GET", "/api/dashboard",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, dashboard); });
    AnswerTheRest();
    Net();
}

// Progress and the stored activity must be in place before Init, which starts the loading. An
// empty storedId leaves the saved preference untouched rather than clearing it. Mapping is asked
// for only after Init has succeeded. A failed assertion leaves this method alone, so the calling
// test goes on unless it checks for that.
void LearningFixture::LoadPath(const std::string& completedIds, const std::string& storedId) {
    completed = completedIds;
    if (!storedId.empty()) engine::PlayerPrefs::SetString(ActivityDataManager::kActiveActivityKey, storedId);
    auto init = Store().Init(false, false);
    ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.Result());
    bool mapped = false;
    Store().GetDataWithMapping(0, [&](std::int32_t) { mapped = true; });
    ASSERT_TRUE(Await([&] { return mapped; }));
}

// An empty string means that the store has no current activity.
std::string LearningFixture::ActiveId() {
    auto activity = Store().GetActivityInfo();
    return activity ? activity->Id() : std::string();
}

std::vector<testing_support::RecordedRequest> LearningFixture::On(const std::string& path) const {
    return backend_testing::RequestsOn(server, path);
}

} // namespace learning_testing
