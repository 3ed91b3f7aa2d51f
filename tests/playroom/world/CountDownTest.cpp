#include "playroom/world/CountDown.h"
#include "playroom/world/RewardData.h"

#include "backend/storage/LocalDataPlayer.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CountDownTest : public testing_support::EngineFixture {
protected:
    // What the countdown shows, frame by frame, until it calls back: the number's text while
    // it is shown, "picture" while the start picture is, each change with the time it came.
    struct Seen {
        std::string what;
        float at;
    };
    std::vector<Seen> RunToEnd(CountDown& countDown, int& calls) {
        std::vector<Seen> seen;
        const int before = calls;
        for (int frame = 0; frame < 600 && calls == before; ++frame) {
            std::string now;
            if (countDown.countDownDisplayNumber->gameObject()->activeSelf())
                now = countDown.countDownDisplayNumber->text();
            else if (countDown.countdownwDisplayStart->gameObject()->activeSelf()) now = "picture";
            if (seen.empty() || seen.back().what != now) seen.push_back({now, engine::Time::time()});
            Step();
        }
        return seen;
    }
};

std::vector<std::string> Texts(const auto& seen) {
    std::vector<std::string> texts;
    for (const auto& entry : seen) texts.push_back(entry.what);
    return texts;
}

// One number a second from countdownTime down, the start for a second, the call back at the
// end; the countdown stays in the scene with countdownTime used up, so the next run shows
// only the start.
TEST_F(CountDownTest, CountsThreeTwoOneThenStartsAndCallsBackOnce) {
    int calls = 0;
    float calledAt = 0.0f;
    CountDown::Run([&] {
        ++calls;
        calledAt = engine::Time::time();
    });
    CountDown* countDown = engine::Object::FindObjectOfType<CountDown>();
    ASSERT_NE(countDown, nullptr);
    EXPECT_TRUE(countDown->alpha->activeSelf());
    const auto seen = RunToEnd(*countDown, calls);
    EXPECT_EQ(Texts(seen), (std::vector<std::string>{"3", "2", "1", "Start!"}));
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i].at - seen[i - 1].at, CountDown::kStepSeconds, 0.05f) << seen[i].what;
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt - seen.front().at, 4.0f * CountDown::kStepSeconds, 0.05f);
    EXPECT_EQ(countDown->countdownTime, 0);
    EXPECT_FALSE(countDown->alpha->activeSelf());
    EXPECT_FALSE(countDown->countDownDisplayNumber->gameObject()->activeSelf());
    EXPECT_TRUE(countDown->gameObject()->activeSelf());

    CountDown::Run([&] {
        ++calls;
        calledAt = engine::Time::time();
    });
    EXPECT_EQ(engine::Object::FindObjectsOfType<CountDown>().size(), 1u);
    const auto again = RunToEnd(*countDown, calls);
    EXPECT_EQ(Texts(again), (std::vector<std::string>{"Start!"}));
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(calledAt - again.front().at, CountDown::kStepSeconds, 0.05f);
}

// In the client organisation's mode the start is the Chinese start picture, not the text.
TEST_F(CountDownTest, TheChineseStartIsItsPicture) {
    LocalDataPlayer::ChangeMode(true);
    int calls = 0;
    CountDown::Run([&] { ++calls; });
    CountDown* countDown = engine::Object::FindObjectOfType<CountDown>();
    ASSERT_NE(countDown, nullptr);
    EXPECT_EQ(Texts(RunToEnd(*countDown, calls)), (std::vector<std::string>{"3", "2", "1", "picture"}));
    EXPECT_EQ(calls, 1);
    ASSERT_NE(countDown->countdownwDisplayStart->sprite(), nullptr);
    EXPECT_EQ(countDown->countdownwDisplayStart->sprite()->name(), "StartChinese");
}

TEST(RewardDataTest, ACoinRewardCarriesItsValue) {
    struct Case {
        const char* json;
        int coins;
    };
    for (const Case& c : {Case{R"({"type":1,"data":{"value":7}})", 7}, Case{R"({"type":2,"data":{"value":7}})", 0},
                          Case{R"({"type":1,"data":"seven"})", 0}, Case{R"({"type":1})", 0}}) {
        auto reward = engine::JsonUtility::FromJson<Zerezore3V::RewardData>(c.json);
        ASSERT_TRUE(reward) << c.json;
        EXPECT_EQ(reward->CoinValue(), c.coins) << c.json;
    }
}

} // namespace
