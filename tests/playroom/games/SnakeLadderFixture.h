#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/boardgame/BoardCharacter.h"
#include "playroom/games/boardgame/BoardGameManager.h"
#include "playroom/games/boardgame/DiceScript.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace snakeladder_testing {

// The board game in its scene against the loopback server, the clock stepped: every utterance
// lasts half a second, the game data sent is kept as sent and the selected character's needs
// are stored at 0.
class SnakeLadderFixture : public cards_testing::FrameFixture {
protected:
    SnakeLadderFixture() {
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        Zerezore3V::QuestDataManager::Instance()->Init();
        engine::Random::InitState(3);
        // The server keeps the game data as sent.
        routes["POST /api/childgamedata"] = [](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, "");
        };
    }

    // The scene opened as the playroom opens it, with so many finished games stored, once the
    // board is laid out.
    void Open(int finished) {
        if (auto data = LocalDataPlayer::ChildrenGameData()) data->boardGame.completed_plays = finished;
        LoadingSceneManager::Instance()->LoadScene(SceneName::SnakeLadder);
        ASSERT_TRUE(Await([] { return Live() && !Game().tempPathDict.empty(); }));
    }

    static BoardGameManager& Game() { return *engine::Object::FindObjectOfType<BoardGameManager>(); }
    static bool Live() { return engine::Object::FindObjectOfType<BoardGameManager>() != nullptr; }
    static SnakeAndLadder::Character& Child() { return *Game().character1Script; }
    static SnakeAndLadder::Character& Bot() { return *Game().character2Script; }
    static DiceScript& Dice() { return *Game().diceScript; }
    static CellPath& Cell(int index) { return *Game().CellAt(index); }

    // No ladder, snake, item or coin on the board: the rules under test are put on it by hand.
    static void ClearBoard() {
        for (const auto& cell : Game().path) cell->GetComponent<CellPath>()->isItem = false;
        Game().ladder1Index = Game().ladder2Index = Game().ladder3Index = -1;
        Game().snake1Index = Game().snake2Index = Game().snake3Index = -1;
    }
    // An item of the ability on the cell, shown by its picture in the pop-up.
    static void PutItem(int index, ItemAbility ability) {
        Cell(index).isItem = true;
        Cell(index).ability = ability;
    }
    // The piece stood on the cell.
    static void Stand(SnakeAndLadder::Character& piece, int index) {
        piece.currentIndex = index;
        piece.transform()->position(Cell(index).transform()->position());
    }
    // The side to move rolls the side (0 to 5), as the dice tells the board; the dice rolls only
    // the faces given from then on.
    static void Roll(int side) { Game().OnRollTheDice.Invoke(side); }
    // The dice lands on the face of one number only.
    static void DiceLands(int number) {
        static const std::vector<engine::Vector3> kFaceDown{{180.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f},
                                                            {-90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f},
                                                            {0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 0.0f}};
        Dice().diceList = {kFaceDown[static_cast<std::size_t>(number - 1)]};
    }
    // The child's turn is back with the dice taking taps.
    bool AwaitChildsTurn() {
        return Await([] { return Live() && Game().isTurnPlayer && !Dice().isClicked; }, 30000);
    }

    std::size_t Requests(const std::string& method, const std::string& path) const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(
            std::ranges::count_if(requests, [&](const auto& r) { return r.method == method && r.path == path; }));
    }
    std::size_t Rewards() const { return Requests("POST", "/api/reward/child"); }
    // The jewels of each reward request: the amounts of its rewards.
    std::vector<int> Jewels() const {
        std::vector<int> jewels;
        for (const auto& r : server.Requests()) {
            if (r.method != "POST" || r.path != "/api/reward/child") continue;
            const auto body = nlohmann::json::parse(r.body, nullptr, false);
            int amount = 0;
            if (body.is_object())
                for (const auto& reward : body.value("rewards", nlohmann::json::array()))
                    amount += reward.value("amount", 0);
            jewels.push_back(amount);
        }
        return jewels;
    }
    // The board record of the child's game data as last sent; an empty object when none was sent.
    nlohmann::json SentBoardGame() const {
        nlohmann::json board = nlohmann::json::object();
        for (const auto& r : server.Requests()) {
            if (r.method != "POST" || r.path != "/api/childgamedata") continue;
            const auto body = nlohmann::json::parse(r.body, nullptr, false);
            if (body.is_object() && body.contains("boardGame")) board = body["boardGame"];
        }
        return board;
    }
    std::size_t GameDataSent() const { return Requests("POST", "/api/childgamedata"); }
    static int QuestCount() {
        auto* quests = Zerezore3V::QuestDataManager::Instance();
        quests->Init();
        Zerezore3V::QuestSaveData* record = nullptr;
        quests->TryGetQuestSaveData("daily_snake_ladder", record);
        return record ? record->count : -1;
    }
    static float Fun() {
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun);
    }

    speech_testing::LoopbackSynthesis synthesis{0.5f};
};

} // namespace snakeladder_testing
