/*
 * Checks how coin amounts come out of a JSON table keyed by scene name: a flat amount, a score
 * divided by a rate, and a count multiplied by a rate, plus the splitting of an amount into coins.
 * The fixture points the resource root at a temporary folder, and a test that needs a table writes
 * it there before asking for the service instance. A key that is empty or left out falls back to
 * the loading manager's current scene. The final test reads the table from the default resource
 * folder instead.
 */
#include "learning/CoinService.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

// Its magnitude, 2147483648, is one more than the largest signed 32-bit value, so dividing it by
// -1 has no result in range.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The built-in resources in a temporary folder whose coin table the test
// writes; the loading-scene manager's current scene starts as SpeechLab.
class CoinServiceTest : public backend_testing::LoadingFixture<> {
protected:
    CoinServiceTest() {
        engine::Resources::SetRoot(dataPath() / "assets");
        manager->LoadScene(SceneName::SpeechLab);
    }

    // Call this before CoinService::Instance(), as the tests here do, so that the table is in
    // place when the service is obtained. The folder is created first because the file is written
    // into it.
    void Table(const std::string& text) {
        engine::Files::CreateFolder(dataPath() / "assets" / "config");
        engine::Files::WriteText(dataPath() / "assets" / "config" / "coinconfig.json", text);
    }
};

// The entries leave fields out on purpose: "Zero" has no rates and "Huge" has no flat amount,
// which lets the tests tell a missing field from a missing entry.
constexpr const char* kTable = R"({
    "SpeechLab": {"game_coin": 4, "score_per_coin": 2, "speak_coin": 3},
    "Zero": {"game_coin": 0},
    "Negative": {"score_per_coin": -1, "speak_coin": 4},
    "Huge": {"speak_coin": 1073741824}
})";

// The second argument is the fallback for a key without an entry: "Missing" with 5 gives 5. An
// entry that exists but lacks the field gives 0 instead, as "Zero" does for the speak amount
// although 9 was passed. Division drops the fraction, so 7 / 2 is 3 and -7 / 2 is -3, and a rate
// of 0 yields 0 rather than a division by zero.
TEST_F(CoinServiceTest, LooksUpTheNamedOrCurrentSceneEntry) {
    Table(kTable);
    const CoinService& coins = *CoinService::Instance();
    struct Case {
        const char* what;
        std::int32_t got;
        std::int32_t expected;
    };
    for (const Case& c : std::vector<Case>{
             {"game coin, current scene", coins.GetGameCoin(1), 4},
             {"game coin, named entry of 0", coins.GetGameCoin(3, "Zero"), 0},
             {"game coin, missing key", coins.GetGameCoin(3, "FunShoping"), 3},
             {"score 7 at 2 per coin", coins.GetCoinFromScore(7, 1, ""), 3},
             {"score -7 at 2 per coin truncates toward zero", coins.GetCoinFromScore(-7, 1), -3},
             {"score at 0 per coin", coins.GetCoinFromScore(7, 1, "Zero"), 0},
             {"score at -1 per coin", coins.GetCoinFromScore(7, 1, "Negative"), -7},
             {"score, missing key", coins.GetCoinFromScore(7, 5, "Missing"), 5},
             {"speak 2 at 3 each", coins.GetSpeakCoin(2, 1), 6},
             {"speak, missing key", coins.GetSpeakCoin(2, 9, "Missing"), 9},
             {"speak, key without the field", coins.GetSpeakCoin(2, 9, "Zero"), 0},
         }) {
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
}

TEST_F(CoinServiceTest, AnEmptyKeyIsTheSceneLastAskedOfTheLoadingManager) {
    // The "SplashScene" entry is a decoy: an answer of 8 would mean that the engine's active scene
    // had been used as the key.
    Table(R"({"SpeechLab": {"game_coin": 4}, "Dictionary": {"game_coin": 6}, "SplashScene": {"game_coin": 8}})");
    const CoinService& coins = *CoinService::Instance();
    // SpeechLabChinese loads as SpeechLab; the engine's active scene is not consulted.
    manager->LoadScene(SceneName::SpeechLabChinese);
    EXPECT_EQ(coins.GetGameCoin(1, ""), 4);
    manager->LoadScene(SceneName::Dictionary);
    EXPECT_EQ(coins.GetGameCoin(1), 6);
    // No frame has run since the last LoadScene, so the engine is still in its first scene while
    // the manager already answers with Dictionary.
    EXPECT_EQ(ActiveScene(), "SplashScene");
}

// No resource (nullptr), a text that is not a table, a table with a bad entry.
class NoCoinTableTest : public CoinServiceTest, public ::testing::WithParamInterface<const char*> {};

// With no usable table the fallback is ignored too: the calls pass 3 and still get 0, unlike a
// missing key in a good table.
TEST_P(NoCoinTableTest, EveryAnswerIsZero) {
    if (GetParam()) Table(GetParam());
    const CoinService& coins = *CoinService::Instance();
    // One entry of the wrong type rejects the whole table, so no partly read configuration is
    // kept.
    EXPECT_FALSE(coins.coinConfig.has_value());
    EXPECT_EQ(coins.GetGameCoin(3, "SpeechLab"), 0);
    EXPECT_EQ(coins.GetCoinFromScore(7, 3, "SpeechLab"), 0);
    EXPECT_EQ(coins.GetSpeakCoin(2, 3, "SpeechLab"), 0);
}

INSTANTIATE_TEST_SUITE_P(Coins, NoCoinTableTest,
                         ::testing::Values(nullptr, "[1, 2]", R"({"SpeechLab": {"game_coin": "x"}})"));

TEST_F(CoinServiceTest, AmountsOutsideTheSignedRangePayNothing) {
    Table(kTable);
    const CoinService& coins = *CoinService::Instance();
    // The exact quotient is 2147483648, one above the signed maximum, so the answer is 0 instead
    // of a wrapped value.
    EXPECT_EQ(coins.GetCoinFromScore(kMin, 1, "Negative"), 0);
    EXPECT_EQ(coins.GetSpeakCoin(2, 1, "Huge"), 0);
    // -2 * 1073741824 is exactly the signed minimum, which still fits and is therefore paid out
    // unchanged.
    EXPECT_EQ(coins.GetSpeakCoin(-2, 1, "Huge"), kMin);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "out of range"));
}

// The result holds the number of coins, the value of the coins before the last, and the value of
// the last. For 23 that is ten coins: nine worth 2 and one worth 5, as 9 * 2 + 5 = 23. Below ten,
// the count is the amount itself and both values are 1.
TEST(CoinSplitTest, SplitsAnAmountIntoAtMostTenCoins) {
    struct Case {
        std::int32_t amount;
        std::array<std::int32_t, 3> split;
    };
    for (const Case& c : std::vector<Case>{
             {23, {10, 2, 5}}, {7, {7, 1, 1}}, {10, {10, 1, 1}}, {19, {10, 1, 10}}, {1, {1, 1, 1}}, {0, {0, 1, 1}}}) {
        SCOPED_TRACE(c.amount);
        const auto split = CoinService::GetLoopMax10(c.amount);
        EXPECT_EQ(split, c.split);
        if (c.amount >= 10) {
            EXPECT_EQ(split[1] * 9 + split[2], c.amount);
        }
    }
}

// The table the app ships: it reads, and every key that callers pass by name has an entry.
// A new engine reads the built-in resources from their default folder again.
using ShippedCoinTableTest = testing_support::EngineFixture;

TEST_F(ShippedCoinTableTest, HoldsTheNamedCallers) {
    auto text = engine::Resources::ReadText(CoinService::kResource);
    ASSERT_TRUE(text);
    auto table = engine::JsonUtility::FromJson<engine::OrderedMap<std::string, CoinData>>(*text);
    ASSERT_TRUE(table) << table.error();
    for (const char* key : {"PlayroomChatAi", "FunShoping", "FlashCardGame", "SpeechLabWord", "Bladder", "Hunger",
                            "Energy", "Fun", "Hygiene"})
        EXPECT_NE(table->find(key), table->end()) << key;
}

} // namespace
