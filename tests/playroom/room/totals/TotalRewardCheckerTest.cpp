/*
 * Runs the claiming of total rewards against a local server and checks what is sent to it. The
 * routes record jewel amounts in credits and purchases in bought, and the checker's unlock event
 * raises unlocked; the tests wait on these, since requests are answered over several frames. Toys
 * and food need the shop's list, which the checker loads after it starts, so a claim made earlier
 * has to wait for it. The last test goes the whole way from the points reached, through the reward
 * card and its button, to the purchase.
 */
#include "playroom/room/totals/TotalRewardChecker.h"
#include "playroom/room/totals/UIDisplayTotalReward.h"

#include "playroom/room/InterfaceControl.h"
#include "playroom/room/closet/ClosetRoomPanel.h"
#include "playroom/world/QuestDataManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zerezore3V::RewardData;

// A drum at 15 jewels and a car at 30.
constexpr const char* kShopList = R"([
  {"order":1,"name":"drum","_id":"i-drum","item_code":"DRUM","price":[{"name":"coin","amount":2},{"name":"jewel","amount":15}]},
  {"order":2,"name":"car","_id":"i-car","item_code":"CAR","price":[{"name":"jewel","amount":30}]}
])";
// Two total steps, at 10 points (a drum) and at 20 (coins and the star vest).
constexpr const char* kTotal = R"([
  {"rewards":[{"type":4,"id":"i-drum","name":"Drum","data":{"value":1}}],"point":10},
  {"rewards":[{"type":1,"id":"jewel","name":"Jewels","data":{"value":5}},{"type":3,"id":"shirt_star","name":"Star vest"}],"point":20}
])";

// A value of 0 leaves data unset, as for characters and costumes, which carry no amount.
RewardData Reward(RewardData::Type type, const std::string& id, int value = 0) {
    RewardData reward;
    reward.type = type;
    reward.id = id;
    reward.name = id;
    if (value) reward.data = {{"value", value}};
    return reward;
}

// The room's checker and display against a server that keeps the shop's list (answered after
// `listDelay`), takes the jewels credited and the items bought.
class TotalRewardCheckerTest : public backend_testing::RequestFixture {
protected:
    TotalRewardCheckerTest() {
        // The handler reads listBroken and listDelay when the request comes in, so a test may set
        // them at any point before the checker starts loading.
        server.On("GET", "/api/shop/item", [this](const testing_support::RecordedRequest&) {
            testing_support::Reply reply(200, listBroken ? "not a list" : kShopList);
            reply.delay = listDelay;
            return reply;
        });
        server.On("POST", "/api/reward/child", [this](const testing_support::RecordedRequest& request) {
            const auto body = nlohmann::json::parse(request.body);
            for (const auto& reward : body["rewards"]) credits.push_back(reward["amount"].get<int>());
            return testing_support::Reply(200, "[]");
        });
        server.On("POST", "/api/shop", [this](const testing_support::RecordedRequest& request) {
            // A field missing from the body is recorded as an empty id or 0, and then fails the
            // comparison in the test instead of throwing here.
            const auto body = nlohmann::json::parse(request.body);
            bought.emplace_back(body.value("item_id", ""), body.value("amount", 0));
            return testing_support::Reply(200, "[]");
        });
        server.On("POST", "/api/childgamedata", testing_support::Reply(200, ""));
        LocalTexts("", server.BaseUrl() + "/content/");
        AnswerTheRest();
        backend_testing::ChooseNewChild("child-1");
        Net();
        VorlexNetworkManager::checkErrorHandler = [](const std::string&) {};
        // The shop list and the unlock notices are static and outlast a test, so both are cleared;
        // otherwise a list loaded by one test would already be there in the next.
        TotalRewardChecker::shopItems.reset();
        Assets::ClosetRoom::ClosetRoomPanel::notiUnlock.clear();
        const auto root = dataPath() / "assets";
        engine::Files::CreateFolder(root / "Config");
        // The steps have to be on disk and the resource root set before the tracker's Init, which
        // reads them.
        engine::Files::WriteText(root / "Config/TotalRewardProgress.json", kTotal);
        engine::Resources::SetRoot(root);
        Tracker().Init();
        UIDisplayTotalReward::Register();
    }

    static Zerezore3V::QuestDataManager& Tracker() { return *Zerezore3V::QuestDataManager::Instance(); }
    TotalRewardChecker* Checker() {
        auto* checker = engine::GameObject::Create("TotalRewardChecker")->AddComponent<TotalRewardChecker>();
        // Counts finished claims, not items: a claim of several rewards raises it by one.
        checker->onUnlockItem.Add(checker, [this] { ++unlocked; });
        return checker;
    }
    static std::vector<UIDisplayTotalReward*> Cards() {
        return engine::Object::FindObjectsOfType<UIDisplayTotalReward>();
    }

    std::chrono::milliseconds listDelay{0};
    bool listBroken = false;
    std::vector<int> credits;
    std::vector<std::pair<std::string, int>> bought;
    int unlocked = 0;
};

TEST_F(TotalRewardCheckerTest, CoinsOfAClaimComeAsOneEffectAndItemsAreCreditedForEveryOneBought) {
    Zerezore3V::InterfaceControl::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
    TotalRewardChecker* checker = Checker();
    Step();
    // The coin rewards add up to 30 + 20 = 50. The two drums are bought in one request with amount
    // 2 and credited at their jewel price, 2 × 15 = 30; the coin part of that price is not
    // credited.
    checker->ClaimRewards({Reward(RewardData::Type::Coin, "jewel", 30), Reward(RewardData::Type::Toy, "i-drum", 2),
                           Reward(RewardData::Type::Coin, "jewel", 20)});
    ASSERT_TRUE(Await([&] { return unlocked == 1; }));
    EXPECT_EQ(bought, (std::vector<std::pair<std::string, int>>{{"i-drum", 2}}));
    ASSERT_TRUE(Await([&] { return credits.size() == 2; }));
    // The two credits may arrive in either order, so they are sorted before the comparison.
    std::sort(credits.begin(), credits.end());
    EXPECT_EQ(credits, (std::vector<int>{30, 50})) << "two drums at 15, and the coins of both rewards at once";
}

TEST_F(TotalRewardCheckerTest, ItemsWaitForTheShopListAndUnknownOnesAndCharactersArePassedOver) {
    // Holds the list back for 300 ms, so that the claim below is made while it is still on its way
    // and nothing can have been bought yet.
    listDelay = std::chrono::milliseconds(300);
    testing_support::LogCapture log;
    TotalRewardChecker* checker = Checker();
    Step();
    EXPECT_FALSE(TotalRewardChecker::CheckShopItems());
    // One of each kind: the character is passed over, the cake is not on the list and is logged,
    // the vest becomes a closet notice, and the car is bought and credited at 1 × 30. The unknown
    // cake must not keep the rewards after it from being handled.
    checker->ClaimRewards({Reward(RewardData::Type::Character, "Zebra"), Reward(RewardData::Type::Food, "i-cake", 1),
                           Reward(RewardData::Type::Costume, "shirt_star"), Reward(RewardData::Type::Toy, "i-car", 1)});
    EXPECT_TRUE(bought.empty());
    ASSERT_TRUE(Await([&] { return unlocked == 1; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find reward:i-cake on shop"));
    EXPECT_EQ(bought, (std::vector<std::pair<std::string, int>>{{"i-car", 1}}));
    EXPECT_EQ(credits, std::vector<int>{30});
    EXPECT_EQ(Assets::ClosetRoom::ClosetRoomPanel::notiUnlock, std::vector<std::string>{"shirt_star"});
}

TEST_F(TotalRewardCheckerTest, AnUnreadableShopListIsLoggedAndLeftUnloaded) {
    // The server still answers 200, so it is the content that fails to load, not the request.
    listBroken = true;
    testing_support::LogCapture log;
    Checker();
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Error, "Can't load shop items."); }));
    EXPECT_FALSE(TotalRewardChecker::CheckShopItems());
}

TEST_F(TotalRewardCheckerTest, TwoReachedStepsShowOnOneCardAndACardWhoseStepsWereTakenGrantsNothing) {
    // 25 points reach both steps, at 10 and at 20, and their 1 + 2 rewards go on a single card.
    Tracker().allSaveQuests.total_point = 25;
    Checker();
    Step();
    ASSERT_TRUE(Await([] { return Cards().size() == 1; }, 400)) << "the check comes 2 s after the start";
    Step();
    UIDisplayTotalReward* first = Cards()[0];
    EXPECT_EQ(first->itemParent->childCount(), 3) << "the drum, the coins and the vest";
    // A second card of the same steps, then the first one takes them.
    Tracker().CheckTotalReward();
    // Neither step has been claimed yet, so the repeated check puts up another card with the same
    // content.
    Step();
    ASSERT_EQ(Cards().size(), 2u);
    // The search promises no order, so the second card is found as the one that is not the first.
    UIDisplayTotalReward* second = Cards()[0] == first ? Cards()[1] : Cards()[0];
    first->claimBtn->onClick().Invoke();
    ASSERT_TRUE(Await([&] { return unlocked == 1; }));
    EXPECT_EQ(bought, (std::vector<std::pair<std::string, int>>{{"i-drum", 1}}));
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->costume.owned, std::vector<std::string>{"shirt_star"});

    // This card was made while the steps were open. Its claim has to look at them again, or the
    // drum would be bought twice.
    second->claimBtn->onClick().Invoke();
    // Gives a stray purchase time to reach the server, without which the count of 1 would prove
    // nothing.
    Settle();
    EXPECT_EQ(bought.size(), 1u) << "nothing left to claim";
    EXPECT_EQ(unlocked, 1);
    // 70 frames are 1.4 s, enough for both cards to close.
    Step(70);
    EXPECT_TRUE(Cards().empty()) << "both cards close a second after their button";
}

} // namespace
