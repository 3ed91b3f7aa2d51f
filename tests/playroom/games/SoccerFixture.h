#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/playroom/games/PlayroomGameCounts.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/Goal.h"
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/SoccerSkills.h"
#include "playroom/games/soccer/SoccerTimer.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace soccer_testing {

// The soccer game in its scene against the loopback server: the wallet holds `balance` jewels,
// the selected character's needs are stored at 0 and the child's kept record says whether the
// guided practice is done (`Open`'s argument); the child has dressed both players in the closet
// (Dovo in a crown), so that their closets send nothing at the start.
class SoccerFixture : public cards_testing::FrameFixture {
protected:
    SoccerFixture() {
        routes["GET /api/reward/child"] = [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, R"([{"name":"jewel","amount":)" + std::to_string(balance) + "}]");
        };
        // The server keeps the child's record as it is sent.
        routes["POST /api/childgamedata"] = [](const testing_support::RecordedRequest& request) {
            return testing_support::Reply(200, request.body);
        };
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        Zerezore3V::QuestDataManager::Instance()->Init();
        engine::Random::InitState(3);
    }

    // The game opened as the playroom opens it, once shooting is allowed.
    void Open(bool tutorialDone = true) {
        auto record = LocalDataPlayer::ChildrenGameData();
        if (!record) record = std::make_shared<ChildrenGameData>();
        record->soccerGameData.isTutorial = tutorialDone;
        record->costume.save.try_emplace("Pira");
        record->costume.save.try_emplace("Dovo").first->second["Head"] = "hat_crown";
        LocalDataPlayer::ChildrenGameData(record);
        LoadingSceneManager::Instance()->LoadScene(SceneName::SoccerGame);
        ASSERT_TRUE(Await([] { return Live() && Game().GetStart(); }, 2000));
    }

    static bool Live() { return SoccerGame::SoccerGameManager::Instance() != nullptr; }
    static SoccerGame::SoccerGameManager& Game() { return *SoccerGame::SoccerGameManager::Instance(); }
    static SoccerGame::Timer& Clock() { return *Game().time; }
    static SoccerGame::GoalKeeper& Keeper() { return *SoccerGame::GoalKeeper::Current(); }
    static SoccerGame::Goal& GoalMouth() { return *engine::Object::FindObjectOfType<SoccerGame::Goal>(); }
    static SoccerGame::Ball& CurrentBall() { return *SoccerGame::Ball::Current(); }

    // The jewels of each reward request, in order (spent ones negative).
    std::vector<int> Jewels() const { return playroom_game_counts::Jewels(server); }
    std::size_t Requests(const std::string& method, const std::string& path) const {
        std::size_t count = 0;
        for (const auto& r : server.Requests()) count += r.method == method && r.path == path ? 1 : 0;
        return count;
    }
    // The Fun need of the character that played (the room chooses its own once it is back).
    float Fun() const {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = played;
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun);
    }
    static int QuestCount() { return playroom_game_counts::QuestCount("daily_soccer"); }

    int balance = 10;
    const CharacterType played = Zerezore3V::GameControllerSeam::SelectedCharacterType;
};

} // namespace soccer_testing
