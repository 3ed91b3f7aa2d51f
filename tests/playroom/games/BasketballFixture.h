#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/playroom/games/PlayroomGameCounts.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/basketball/BallBoyController.h"
#include "playroom/games/basketball/Basketball.h"
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/BasketballSkills.h"
#include "playroom/games/basketball/Goal.h"
#include "playroom/games/basketball/GroundCheck.h"
#include "playroom/games/basketball/PlayerManager.h"
#include "playroom/games/basketball/TimerBasketball.h"
#include "playroom/games/basketball/Tutorial.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace basketball_testing {

// The basketball game in its scene against the loopback server: the wallet holds `balance`
// jewels, the selected character's needs are stored at 0 and the child's kept record says whether
// the tutorial is done (`tutorialDone`, set before `Open`).
class BasketballFixture : public cards_testing::FrameFixture {
protected:
    BasketballFixture() {
        routes["GET /api/reward/child"] = [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, R"([{"name":"jewel","amount":)" + std::to_string(balance) + "}]");
        };
        routes["POST /api/childgamedata"] = [](const testing_support::RecordedRequest& request) {
            return testing_support::Reply(200, request.body);
        };
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        Zerezore3V::QuestDataManager::Instance()->Init();
        engine::Random::InitState(3);
    }

    // The game opened as the playroom opens it, once throwing is allowed.
    void Open(bool tutorialDone = true) {
        auto record = LocalDataPlayer::ChildrenGameData();
        if (!record) record = std::make_shared<ChildrenGameData>();
        record->basketballGameData.isTutorial = tutorialDone;
        LocalDataPlayer::ChildrenGameData(record);
        LoadingSceneManager::Instance()->LoadScene(SceneName::Basketball);
        ASSERT_TRUE(Await([] { return Live() && Clock().StartGame(); }, 2000));
    }
    // Past the count-down: the real game's clock runs.
    void Play() {
        Open();
        ASSERT_TRUE(Await([] { return Clock().StartGame() && Clock().remainingDuration > 0; }, 400));
    }

    static bool Live() { return Basketball::BasketballGameManager::Instance() != nullptr; }
    static Basketball::BasketballGameManager& Game() { return *Basketball::BasketballGameManager::Instance(); }
    static Basketball::TimerBasketball& Clock() { return *Game().timerBasketball; }
    template <typename T>
    static T& Find() {
        return *engine::Object::FindObjectOfType<T>();
    }
    static Basketball::Goal& Hoop() { return Find<Basketball::Goal>(); }
    // The ball, also while the ball boy carries it (hidden).
    static Basketball::Basketball& Ball() { return *Hoop().basketball; }

    // A flick of the finger from the ball by (dx, dy) pixels in `frames` frames, through the
    // engine's input.
    void Flick(float dx, float dy, int frames = 5) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(Ball().transform()->position());
        engine::Input::SetMousePosition({at.x, at.y, 0.0f});
        engine::Input::PressMouseButton(0);
        Step();
        for (int i = 1; i <= frames; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::SetMousePosition({at.x + dx * share, at.y + dy * share, 0.0f});
            Step();
        }
        engine::Input::ReleaseMouseButton(0);
        Step();
    }

    // The jewels of each reward request, in order (spent ones negative).
    std::vector<int> Jewels() const { return playroom_game_counts::Jewels(server); }
    float Fun() const {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = played;
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun);
    }
    static int QuestCount() { return playroom_game_counts::QuestCount("daily_basketball"); }

    int balance = 10;
    // The child's game data as sent, in order: from the server's own record, since the server
    // answers requests on threads of its own, two at a time.
    std::vector<std::string> Sent() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == "/api/childgamedata") bodies.push_back(request.body);
        return bodies;
    }
    const CharacterType played = Zerezore3V::GameControllerSeam::SelectedCharacterType;
};

} // namespace basketball_testing
