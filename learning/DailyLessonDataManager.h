#pragma once
#include "backend/storage/LearnedData.h"
#include "backend/storage/ScoreWords.h"
#include "foundation/core/SingletonC.h"
#include "learning/UnitInfo.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the current game teaches (its words, incidental words, sentences and
// phonics), sent to the server as the child's learning points when the game
// ends, and the reward units its content sets grant, stocked until a payout.
class DailyLessonDataManager : public SingletonC<DailyLessonDataManager> {
public:
    struct DailyLessonInfo {
        std::int32_t unitIndex = 0;
        std::int32_t lessonIndex = 0;
        LessonInfo lessonInfo;
        std::vector<std::string> words;
    };

    using Words = std::vector<ScoreWords>;
    using Rewards = std::vector<LearnedData::Reward>;

    static constexpr std::int32_t StockMax = 3;

    Words learnedWordList;
    Words incidentalWordList;
    Words sentenceList;
    Words phonicList;
    engine::OrderedMap<std::string, LearnedData::Reward> rewardList;
    std::int32_t stockReward = 0;

    // Replaces the four lists by the game's content and stocks its rewards,
    // never more than StockMax units in all; any argument may be absent.
    void SetLearnedData(const std::optional<Words>& learnedWords, const std::optional<Words>& incidentalWords,
                        const std::optional<Rewards>& newRewards, const std::optional<Words>& sentence,
                        const std::optional<Words>& phonic);
    // Sends every non-empty list as learning points and empties all four.
    void SaveLearnedData();
    void ResetReward();
    // Credits the jewels (a negative value as 0); the wallet's answer empties rewardList.
    void IncreaseJewel(std::int32_t giveJewel);
    // Stocks exactly `amount` jewels and credits them; the wallet's answer
    // resets the stock.
    void AddGem(std::int32_t amount);
    // Pays out the stock and returns the entries as they were before.
    Rewards SaveReward();
    // The next ten lessons from the advance position of the current mode.
    void Init(std::function<void(std::vector<DailyLessonInfo>)> callback);

private:
    // Credits jewels through the wallet and runs `then` on its answer.
    static void CreditJewels(std::uint32_t amount, std::function<void(DailyLessonDataManager&)> then);

    std::int32_t _startLessonIndex = 0;
};
