#include "learning/Wallet.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

// A signed-in child and a server whose currency and reward answers the test
// chooses; failures reach `failures` instead of a dialog.
class WalletTest : public backend_testing::RequestFixture {
protected:
    WalletTest() {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid-7";
        LocalDataPlayer::ChildrenProfile(child);
        server.On("GET", "/api/currency", [this](const RecordedRequest&) { return Reply(currencyStatus, currency); });
        server.On("GET", "/api/reward/child", [this](const RecordedRequest&) { return Reply(200, rewards); });
        server.On("POST", "/api/reward/child", [this](const RecordedRequest&) { return Reply(saveStatus, "Success"); });
        AnswerTheRest();
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { failures.push_back(report); };
        Net();
    }

    // The wallet, its first refresh answered.
    Wallet& Ready() {
        Wallet* wallet = Wallet::Instance();
        EXPECT_TRUE(Await([&] { return Count("/api/currency") == 1; }));
        Settle();
        return *wallet;
    }

    std::size_t Count(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == path;
        return count;
    }
    std::vector<RecordedRequest> On(const std::string& method, const std::string& path) const {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path == path) found.push_back(request);
        return found;
    }

    // The bodies sent to a route, sorted: parallel requests may arrive in any order.
    std::vector<std::string> Bodies(const std::string& method, const std::string& path) const {
        std::vector<std::string> bodies;
        for (const auto& request : On(method, path)) bodies.push_back(request.body);
        std::sort(bodies.begin(), bodies.end());
        return bodies;
    }

    std::string currency = R"({"ticket":7,"jewel":99})";
    int currencyStatus = 200;
    std::string rewards = "[]";
    int saveStatus = 200;
    std::vector<std::string> failures;
};

TEST_F(WalletTest, CreationFetchesTheTicketsAndRaisesTheUpdate) {
    Wallet* wallet = Wallet::Instance();
    EXPECT_EQ(wallet->Ticket(), 0u);
    int updates = 0;
    wallet->OnUpdateWallet.Add([&] { ++updates; });
    ASSERT_TRUE(Await([&] { return updates == 1; }));
    EXPECT_EQ(wallet->Ticket(), 7u);
    auto sent = On("GET", "/api/currency");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), "parent-tok");

    // Init drops the listeners added before it; its own refresh raises the event for none of them.
    currency = R"({"ticket":9})";
    wallet->Init();
    EXPECT_TRUE(wallet->OnUpdateWallet.Empty());
    ASSERT_TRUE(Await([&] { return wallet->Ticket() == 9u; }));
    EXPECT_EQ(updates, 1);
}

TEST_F(WalletTest, AFailedOrOutOfRangeRefreshKeepsTheStoredCount) {
    Wallet& wallet = Ready();
    ASSERT_EQ(wallet.Ticket(), 7u);
    int updates = 0;
    wallet.OnUpdateWallet.Add([&] { ++updates; });
    testing_support::LogCapture log;
    for (auto [status, answer] : std::vector<std::pair<int, std::string>>{
             {500, R"({"ticket":1})"}, {200, R"({"ticket":4294967296})"}, {200, R"({"ticket":-1})"}}) {
        SCOPED_TRACE(answer);
        currencyStatus = status;
        currency = answer;
        const std::size_t before = server.RequestCount();
        wallet.ForceUpdate();
        ASSERT_TRUE(AwaitRequests(before + 1));
        Settle();
        EXPECT_EQ(wallet.Ticket(), 7u);
    }
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable currency answer"));
}

TEST_F(WalletTest, TicketChangesGoToTheServerAndTheCountFollowsTheRefresh) {
    Wallet& wallet = Ready();
    currency = R"({"ticket":12})";
    wallet.IncreaseTicket(5);
    EXPECT_EQ(wallet.Ticket(), 7u);
    ASSERT_TRUE(Await([&] { return wallet.Ticket() == 12u; }));
    wallet.DecreaseTicket(3);
    ASSERT_TRUE(Await([&] { return Count("/api/currency") == 3; }));

    auto increase = On("PUT", "/api/currency/increase");
    auto decrease = On("PUT", "/api/currency/decrease");
    ASSERT_EQ(increase.size(), 1u);
    ASSERT_EQ(decrease.size(), 1u);
    ExpectBody(increase[0], {}, R"({"name":"ticket","amount":5})");
    ExpectBody(decrease[0], {}, R"({"name":"ticket","amount":3})");
    EXPECT_EQ(increase[0].Header("Authorization"), "parent-tok");
}

TEST_F(WalletTest, TicketsByTypeComeFromTheRemoteTable) {
    GameConfig::Instance()->configData.requireTicket = engine::OrderedMap<std::string, std::int32_t>{
        {"monthly_ticket_amount", 4}, {"broken", -2}};
    Wallet& wallet = Ready();
    testing_support::LogCapture log;
    EXPECT_EQ(wallet.IncreaseTicketByType("monthly_ticket_amount"), 4);
    EXPECT_EQ(wallet.IncreaseTicketByType("unknown"), 0);
    // A negative amount would wrap around to billions of tickets.
    EXPECT_EQ(wallet.IncreaseTicketByType("broken"), -2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "negative ticket amount"));
    ASSERT_TRUE(Await([&] { return On("PUT", "/api/currency/increase").size() == 2; }));
    Settle();
    EXPECT_EQ(Bodies("PUT", "/api/currency/increase"),
              (std::vector<std::string>{R"({"name":"ticket","amount":0})", R"({"name":"ticket","amount":4})"}));
}

TEST_F(WalletTest, JewelBalanceIsTheFirstJewelEntryNeverBelowZero) {
    Wallet& wallet = Ready();
    struct Case {
        const char* answer;
        std::uint32_t balance;
    };
    for (const Case& c : std::vector<Case>{
             {R"([{"name":"star","amount":8},{"name":"jewel","amount":5},{"name":"jewel","amount":9}])", 5},
             {R"([{"name":"jewel","amount":-5}])", 0},
             {R"([{"name":"Jewel","amount":5}])", 0},
             {"[]", 0},
             {R"({"error":"no list"})", 0}}) {
        SCOPED_TRACE(c.answer);
        rewards = c.answer;
        std::vector<std::uint32_t> got;
        wallet.Jewel([&](std::uint32_t balance) { got.push_back(balance); });
        ASSERT_TRUE(Await([&] { return !got.empty(); }));
        Settle();
        EXPECT_EQ(got, std::vector<std::uint32_t>{c.balance});
    }
    auto sent = On("GET", "/api/reward/child");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].Query("child_id"), "kid-7");
    EXPECT_EQ(sent[0].Header("Authorization"), "child-tok");
}

TEST_F(WalletTest, JewelChangesAreSentAsRewardsAndNothingLocal) {
    Wallet& wallet = Ready();
    int updates = 0;
    wallet.OnUpdateWallet.Add([&] { ++updates; });
    std::vector<std::string> answers;
    auto record = [&](std::string answer) { answers.push_back(answer); };

    wallet.IncreaseJewel(0, record);
    EXPECT_EQ(answers, std::vector<std::string>{""});
    wallet.IncreaseJewel(4, record);
    wallet.DecreaseJewel(4, record);
    wallet.DecreaseJewel(0, record);
    ASSERT_TRUE(Await([&] { return answers.size() == 4; }));

    EXPECT_EQ(Bodies("POST", "/api/reward/child"),
              (std::vector<std::string>{R"({"child_id":"kid-7","rewards":[{"name":"jewel","amount":-4}]})",
                                        R"({"child_id":"kid-7","rewards":[{"name":"jewel","amount":0}]})",
                                        R"({"child_id":"kid-7","rewards":[{"name":"jewel","amount":4}]})"}));
    auto sent = On("POST", "/api/reward/child");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].Header("Authorization"), "child-tok");
    EXPECT_EQ(answers, (std::vector<std::string>{"", "Success", "Success", "Success"}));
    EXPECT_EQ(updates, 0);

    // A refused change reaches the default failure handling, never the callback.
    saveStatus = 500;
    wallet.IncreaseJewel(1, record);
    ASSERT_TRUE(Await([&] { return !failures.empty(); }));
    Settle();
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(WalletTest, JewelAmountsOutsideTheSignedRangeAreRefusedNotWrapped) {
    Wallet& wallet = Ready();
    constexpr std::uint32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        bool increase;
        std::uint32_t value;
        std::optional<std::string> sentAmount;  // none: refused
    };
    testing_support::LogCapture log;
    for (const Case& c : std::vector<Case>{{true, kMax, "2147483647"},
                                           {true, kMax + 1, std::nullopt},
                                           {true, std::numeric_limits<std::uint32_t>::max(), std::nullopt},
                                           {false, kMax + 1, "-2147483648"},
                                           {false, kMax + 2, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.value));
        bool answered = false;
        const std::size_t before = server.RequestCount();
        auto done = [&](std::string) { answered = true; };
        c.increase ? wallet.IncreaseJewel(c.value, done) : wallet.DecreaseJewel(c.value, done);
        if (c.sentAmount) {
            ASSERT_TRUE(Await([&] { return answered; }));
            EXPECT_EQ(At(before).body,
                      R"({"child_id":"kid-7","rewards":[{"name":"jewel","amount":)" + *c.sentAmount + "}]}");
        } else {
            Settle();
            EXPECT_FALSE(answered);
            EXPECT_EQ(server.RequestCount(), before);
        }
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
}

TEST_F(WalletTest, ForceDestroyEndsTheWalletAndTheNextAccessStartsAfresh) {
    Wallet& first = Ready();
    first.ForceDestroy();
    Step();
    EXPECT_FALSE(Wallet::IsLive());
    currency = R"({"ticket":2})";
    Wallet* second = Wallet::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Ticket(), 0u);
    ASSERT_TRUE(Await([&] { return second->Ticket() == 2u; }));
    EXPECT_EQ(Count("/api/currency"), 2u);
}

} // namespace
