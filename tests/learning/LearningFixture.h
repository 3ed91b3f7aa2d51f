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
#include <vector>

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
    LearningFixture();

    ActivityDataManager& Store() { return *ActivityDataManager::Instance(); }

    // Loads the progress and level 0 as a scene start does, with the given
    // completed activities and stored active activity.
    void LoadPath(const std::string& completedIds, const std::string& storedId = {});

    std::string ActiveId();

    // The requests the server received on a path.
    std::vector<testing_support::RecordedRequest> On(const std::string& path) const;

    std::string completed = "[]";
    std::string dashboard;
    std::string storyGames = "[]";
};

} // namespace learning_testing
