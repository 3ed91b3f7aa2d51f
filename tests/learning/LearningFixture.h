#pragma once
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityDataManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <string>

namespace learning_testing {

// Level 0 of two units on the loopback server. Unit 0: lesson 0 holds a0
// (QUIZ), a1 (marked skip) and a2 (VIDEO, VIDEO, QUIZ); lesson 1 holds a3
// (VIDEO, TTS, TTS). Unit 1: lesson 0 holds a4 (QUIZ), lesson 1 is empty,
// lesson 2 holds a5 (QUIZ). The server's own counters are wrong on purpose.
inline constexpr const char* kUnits = R"([
 {"_id":"u0","name":"Unit 1","lessonComplete":9,"lessons":[
   {"_id":"l00","activityComplete":7,"activities":[
     {"_id":"a0","title":"First","game_data":[{"game_type":"QUIZ"}]},
     {"_id":"a1","skip":true,"game_data":[{"game_type":"QUIZ"}]},
     {"_id":"a2","title":"Videos","game_data":[{"game_type":"VIDEO"},{"game_type":"VIDEO"},{"game_type":"QUIZ"}]}]},
   {"_id":"l01","activities":[
     {"_id":"a3","game_data":[{"game_type":"VIDEO"},{"game_type":"TTS"},{"game_type":"TTS"}]}]}]},
 {"_id":"u1","name":"Unit 2","lessons":[
   {"_id":"l10","activities":[{"_id":"a4","game_data":[{"game_type":"QUIZ"}]}]},
   {"_id":"l11"},
   {"_id":"l12","activities":[{"_id":"a5","game_data":[{"game_type":"QUIZ"}]}]}]}
])";

// A signed-in child, the scene table of the remote configuration (QUIZ plays
// in QuizGame, VIDEO and TTS in MovieGame, all from the template
// "Games/TestGame") and the learning-path routes of the server.
class LearningFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    LearningFixture() {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid 1&x";
        LocalDataPlayer::ChildrenProfile(child);
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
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

    ActivityDataManager& Store() { return *ActivityDataManager::Instance(); }

    // Loads the progress and level 0 as a scene start does, with the given
    // completed activities and stored active activity.
    void LoadPath(const std::string& completedIds, const std::string& storedId = {}) {
        completed = completedIds;
        if (!storedId.empty()) engine::PlayerPrefs::SetString(ActivityDataManager::kActiveActivityKey, storedId);
        auto init = Store().Init(false, false);
        ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result());
        bool mapped = false;
        Store().GetDataWithMapping(0, [&](std::int32_t) { mapped = true; });
        ASSERT_TRUE(Await([&] { return mapped; }));
    }

    std::string ActiveId() {
        auto activity = Store().GetActivityInfo();
        return activity ? activity->Id() : std::string();
    }

    // The requests the server received on a path.
    std::vector<testing_support::RecordedRequest> On(const std::string& path) const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    std::string completed = "[]";
    std::string dashboard;
    std::string storyGames = "[]";
};

} // namespace learning_testing
