#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/flashcard/FlashCardGameManager.h"
#include "playroom/games/flashcard/ItemScript.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "learning/CoinService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace flashcard_testing {

using FlashCardGame::GameManager;

// The flash cards against the loopback server: the word route answers `wordReplies` in order
// (none left: no word), every utterance lasts half a second, the coin settings of the scene pay a
// jewel a right answer and the selected character's needs are stored at 0.
class FlashCardFixture : public cards_testing::FrameFixture {
protected:
    FlashCardFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "FLASH_CARD", SceneConfig{"FLASH_CARD", {"FlashCardGame"}, ""});
        routes["GET /api/dicphonic/tags"] = [this](const testing_support::RecordedRequest&) {
            if (wordReplies.empty()) return testing_support::Reply(200, "[]");
            const std::string reply = wordReplies.front();
            wordReplies.pop_front();
            return testing_support::Reply(200, reply);
        };
        engine::OrderedMap<std::string, CoinData> coins;
        coins["FlashCardGame"] = CoinData{2, 1, 1};
        CoinService::Instance()->coinConfig = coins;
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        Zerezore3V::QuestDataManager::Instance()->Init();
        engine::Random::InitState(5);
    }

    // `count` words w<first>, … with pictures, the last `missing` of them at an address that
    // answers 404.
    std::string Words(int count, int first = 0, int missing = 0) const {
        std::string list;
        for (int i = first; i < first + count; ++i) {
            const std::string word = "w" + std::to_string(i);
            const std::string picture = Media((i >= first + count - missing ? "missing-" : "") + word + ".png");
            list += std::string(list.empty() ? "" : ",") + R"({"_id":")" + word + R"(","word":")" + word +
                    R"(","img_uri":")" + picture + R"("})";
        }
        return "[" + list + "]";
    }

    void OpenFromPlayroom() {
        LoadingSceneManager::Instance()->LoadScene(SceneName::FlashCardGame);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<GameManager>() != nullptr; }));
    }

    static GameManager& Game() { return *engine::Object::FindObjectOfType<GameManager>(); }
    static bool Live() { return engine::Object::FindObjectOfType<GameManager>() != nullptr; }
    // Taps count: the cards are dealt and the input lock is off.
    static bool TapsCount() { return Live() && !Game().isClick && !Game().isEnd; }
    bool AwaitTaps() {
        return Await([] { return TapsCount(); }, 30000);
    }

    // The words on the four cards, in card order.
    static std::vector<std::string> Dealt() {
        std::vector<std::string> words;
        for (const auto& card : Game().itemScriptList) words.push_back(card->wordCorrect);
        return words;
    }
    // The card showing the round's word, or a card showing another word.
    static FlashCardGame::ItemScript& Card(bool right) {
        for (const auto& card : Game().itemScriptList)
            if ((card->wordCorrect == Game().wordCorrect) == right) return *card;
        return *Game().itemScriptList.front();
    }
    void TapCard(bool right) { Tap(*Card(right).gameObject()); }

    std::size_t Rewards() const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(std::ranges::count_if(
            requests, [](const auto& r) { return r.method == "POST" && r.path == "/api/reward/child"; }));
    }
    std::size_t WordRequests() const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(std::ranges::count_if(
            requests, [](const auto& r) { return r.method == "GET" && r.path == "/api/dicphonic/tags"; }));
    }
    static int QuestCount() {
        auto* quests = Zerezore3V::QuestDataManager::Instance();
        quests->Init();
        Zerezore3V::QuestSaveData* record = nullptr;
        quests->TryGetQuestSaveData("daily_flash_card", record);
        return record ? record->count : -1;
    }
    static float Fun() {
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun);
    }
    // The marks in the result bar, by the name of their template.
    static std::size_t Marks(const std::string& name) {
        std::size_t count = 0;
        for (engine::Transform* mark : Game().barCorrectContent->children())
            count += mark->gameObject()->name() == name + "(Clone)" ? 1 : 0;
        return count;
    }

    speech_testing::LoopbackSynthesis synthesis{0.5f};
    std::deque<std::string> wordReplies;
};

} // namespace flashcard_testing
