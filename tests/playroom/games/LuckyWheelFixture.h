#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/playroom/games/ScoredWords.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/luckywheel/LuckyWheelManager.h"
#include "playroom/games/luckywheel/Slot.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "learning/CoinService.h"
#include "learning/HomeDataCenter.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace luckywheel_testing {

// The lucky wheel in its scene against the loopback server: the word route answers
// `wordReplies` in order (none left: no word), the speech service scores every recording with
// the next of `scores` (0-100), every utterance lasts half a second, the coin settings of the
// scene pay 2 jewels a right answer and the selected character's needs are stored at 0.
class LuckyWheelFixture : public cards_testing::FrameFixture {
protected:
    LuckyWheelFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign("LUCKY_WHEEL",
                                                                        SceneConfig{"LUCKY_WHEEL", {"LuckyWheel"}, ""});
        Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
        scored_words::ServeWords(routes, wordReplies);
        routes["POST /testregion/stt"] = [this](const testing_support::RecordedRequest&) {
            const double score = scores.empty() ? 90.0 : scores.front();
            if (!scores.empty()) scores.pop_front();
            testing_support::Reply reply(200, Assessed(score));
            reply.contentType = "application/json";
            return reply;
        };
        engine::OrderedMap<std::string, CoinData> coins;
        coins["LuckyWheel"] = CoinData{0, 0, 2};
        CoinService::Instance()->coinConfig = coins;
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        // The home and the playroom start the quest tracker before any game opens.
        Zerezore3V::QuestDataManager::Instance()->Init();
        engine::Random::InitState(11);
    }

    // The speech service's assessment of the word on the landed segment.
    static std::string Assessed(double score) {
        return scored_words::Assessed(Game().currentRewardSlot ? Game().currentRewardSlot->slotName : std::string(),
                                      score);
    }

    // `count` words w<first>, … with pictures (or with the address given), the first `sheets`
    // of them sprite sheets.
    std::string Words(int count, int first = 0, int sheets = 0, const std::string& link = "") const {
        std::string list;
        for (int i = first; i < first + count; ++i) {
            const std::string word = "w" + std::to_string(i);
            list += std::string(list.empty() ? "" : ",") + R"({"_id":")" + word + R"(","word":")" + word +
                    R"(","img_uri":")" + (link.empty() ? Media(word + ".png") : link) + R"(","is_Sprite_Sheet":)" +
                    (i - first < sheets ? "true" : "false") + "}";
        }
        return "[" + list + "]";
    }

    // A playground home cell of the lucky wheel's set `gameId` is the active cell.
    static void HomeCell(const std::string& gameId) {
        HomeCellData cell;
        cell._id = "cell-wheel";
        cell.type = HCellType::PgGame;
        cell.data =
            engine::JsonValue::parse(R"({"_id":"pg","name":"LUCKY_WHEEL","type":13,"game_id":")" + gameId + R"("})");
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
    }
    void OpenHomeCell() {
        ActivityManager::Instance()->StartActivity(false);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<LuckyWheelManager>() != nullptr; }));
    }
    // The game opened as the playroom opens it.
    void OpenFromPlayroom() {
        LoadingSceneManager::Instance()->LoadScene(SceneName::LuckyWheel);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<LuckyWheelManager>() != nullptr; }));
    }

    static LuckyWheelManager& Game() { return *engine::Object::FindObjectOfType<LuckyWheelManager>(); }
    static bool Live() { return engine::Object::FindObjectOfType<LuckyWheelManager>() != nullptr; }
    static bool SpinnerUp() { return Live() && Game().spinner->enabled() && Game().rewardNumber == -1; }

    // The segments carrying a word, in segment order.
    static std::vector<int> FilledSegments() {
        std::vector<int> filled;
        for (int segment = 0; segment < static_cast<int>(Game().groupSlot.size()); ++segment)
            if (Game().groupSlot[static_cast<std::size_t>(segment)]->gameObject()->activeSelf())
                filled.push_back(segment);
        return filled;
    }

    // One round through the engine's input: the spinner tapped, the question answered right or
    // wrong (the Yes or No button, or the child's recording scored 90 or 10) and the answer said.
    // The segment landed on.
    int PlayRound(bool right) {
        if (!Await([] { return SpinnerUp(); }, 20000)) return -1;
        Tap(*Game().spinner->gameObject());
        if (!Await([] { return Game().yesNoPanel->activeSelf() || Listening(); }, 20000)) return -1;
        const int landed = Game().rewardNumber;
        if (Game().yesNoPanel->activeSelf()) {
            const bool yes = right == Game().currentRewardSlot->answerIsCorrect;
            Tap(*(yes ? Game().yesBtn : Game().noBtn)->gameObject());
        } else {
            scores.push_back(right ? 90.0 : 10.0);
        }
        if (!Await([] { return !Live() || Game().rewardNumber == -1; }, 20000)) return -1;
        return landed;
    }
    static bool Listening() { return Game().sttBtnV2->micState() == SttButtonV2::MicState::Listening; }

    std::size_t Requests(const std::string& method, const std::string& path) const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(
            std::ranges::count_if(requests, [&](const auto& r) { return r.method == method && r.path == path; }));
    }
    std::size_t Rewards() const { return Requests("POST", "/api/reward/child"); }
    // The count of the daily quest of the lucky wheel (0 before a report).
    static int WheelQuestCount() {
        auto* quests = Zerezore3V::QuestDataManager::Instance();
        quests->Init();
        Zerezore3V::QuestSaveData* record = nullptr;
        quests->TryGetQuestSaveData("daily_wheel", record);
        return record->count;
    }
    static float Fun() {
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun);
    }

    speech_testing::LoopbackSynthesis synthesis{0.5f};
    std::deque<std::string> wordReplies;
    std::deque<double> scores;
};

} // namespace luckywheel_testing
