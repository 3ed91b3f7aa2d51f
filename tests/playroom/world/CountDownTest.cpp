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

namespace {

class CountDownTest : public testing_support::EngineFixture {};

std::string Shown() {
    engine::GameObject* number = engine::GameObject::Find("CountDown/Number");
    return number ? number->GetComponent<engine::Text>()->text() : "";
}

TEST_F(CountDownTest, CountsThreeTwoOneThenStartsAndCallsBackOnce) {
    int calls = 0;
    CountDown::CountdownToStart([&] { ++calls; });
    std::vector<std::string> seen;
    for (int frame = 0; frame < 300 && calls == 0; ++frame) {
        if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
        Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "Start!"}));
    EXPECT_EQ(calls, 1);
    EXPECT_GE(engine::Time::time(), 4.0f * CountDown::kStepSeconds - 0.05f);
    Step(2);
    EXPECT_EQ(engine::GameObject::Find("CountDown"), nullptr);
    EXPECT_EQ(calls, 1);
}

// In the client organisation's mode the start is the Chinese start picture, not the text.
TEST_F(CountDownTest, TheChineseStartIsItsPicture) {
    LocalDataPlayer::ChangeMode(true);
    bool done = false;
    CountDown::CountdownToStart([&] { done = true; });
    ASSERT_NE(engine::Object::FindObjectOfType<CountDown>(), nullptr);
    engine::GameObject* start = engine::Object::FindObjectOfType<CountDown>()->start->gameObject();
    for (int frame = 0; frame < 300 && !start->activeSelf(); ++frame) Step();
    ASSERT_TRUE(start->activeSelf());
    EXPECT_EQ(Shown(), "");
    ASSERT_NE(start->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(start->GetComponent<engine::Image>()->sprite()->name(), "StartChinese");
    for (int frame = 0; frame < 300 && !done; ++frame) Step();
    EXPECT_TRUE(done);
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
