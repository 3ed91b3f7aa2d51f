/*
 * Checks the shop, inventory and currency lists of the item centre against a test server whose
 * answers are fixture members. A test assigns a new answer, runs a call to its end, then compares
 * the centre's lists with the requests the server recorded. A filled shop list is kept until
 * another child is chosen, while currencies are read anew by each call. Purchases and claimed
 * rewards then change the held balances and owned amounts in place, which is why the order of
 * reads matters in these tests.
 */
#include "playroom/world/ItemServicesCenter.h"
#include "playroom/world/ShopConfig.h"

#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using backend_testing::RequestsOn;
using testing_support::RecordedRequest;
using testing_support::Reply;
using Zerezore3V::ItemServicesCenter;
using Zerezore3V::RewardData;

// Three items: food, a toy with a price in two currencies, and a disabled one.
constexpr const char* kShop = R"([
  {"order":1,"name":"banana","_id":"i-banana","item_code":"BANANA","price":[{"name":"jewel","amount":5}]},
  {"order":2,"name":"car","_id":"i-car","item_code":"CAR","price":[{"name":"jewel","amount":30},{"name":"candy","amount":4}]},
  {"order":3,"name":"ball","_id":"i-ball","item_code":"BALL","price":[{"name":"jewel","amount":1}]}
])";

class ItemServicesTest : public backend_testing::RequestFixture {
protected:
    ItemServicesTest() {
        // The handlers capture the fixture and build their reply when a request comes in, so
        // assigning shop, owned, coins or purchase changes the next answer without registering
        // anything again.
        server.On("GET", "/api/shop/item", [this](const RecordedRequest&) { return Reply(200, shop); });
        server.On("GET", "/api/shop/user", [this](const RecordedRequest&) { return Reply(200, owned); });
        server.On("GET", "/api/reward/child", [this](const RecordedRequest&) { return Reply(200, coins); });
        server.On("POST", "/api/shop", [this](const RecordedRequest&) { return purchase; });
        backend_testing::ChooseNewChild("child-1");
        Net();
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { failures.push_back(report); };
    }
    // The handler is static and its lambda holds this fixture; left in place, a failure reported
    // in a later test would write into a destroyed object.
    ~ItemServicesTest() override { VorlexNetworkManager::checkErrorHandler = {}; }

    // Lets the engine run until the task completes, then hands out its result. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    template <typename T>
    T Run(engine::Task<T> task) {
        EXPECT_TRUE(Await([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    static ItemServicesCenter& Center() { return *ItemServicesCenter::Instance(); }
    static std::vector<std::string> Names(const std::vector<ItemServicesCenter::Item>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item->name);
        return names;
    }
    // Looks only at the list the centre holds and asks the server nothing. A currency that is not
    // there gives -1, which keeps it apart from a balance of 0.
    int Balance(const std::string& name) {
        for (const auto& coin : Center().userCoins)
            if (coin->name == name) return coin->amount;
        return -1;
    }
    // An item without an entry counts as 0, the same as an entry whose amount is 0.
    int Owned(const std::string& id) {
        for (const auto& item : Center().userItems)
            if (item->item_id == id) return item->amount;
        return 0;
    }

    std::string shop = kShop;
    std::string owned = R"([{"item_id":"i-banana","amount":2}])";
    std::string coins = R"([{"name":"jewel","amount":100},{"name":"candy","amount":10}])";
    Reply purchase{200, "{}"};
    std::vector<std::string> failures;
};

// The row "cake, choc" counts as food although it spans a separator: the list is searched as one
// text, not name by name. "ball" is found where "Ball" is not.
TEST(ShopConfigTest, NamesArePartsOfTheListsOrdinallyAndCaseSensitively) {
    struct Row {
        const char* name;
        bool food, hidden, disabled;
    };
    for (const Row& row : {Row{"ball", false, true, true}, Row{"Ball", false, false, false}, Row{"", true, true, true},
                           Row{"car", false, false, false}, Row{"apple", false, false, true},
                           Row{"banana", true, false, false}, Row{"cake, choc", true, false, false}}) {
        SCOPED_TRACE(row.name);
        // One flag at a time, so each result speaks for a single list.
        EXPECT_EQ(PlayRoom::ShopConfig::IsFilterItem(row.name, true, false, false), row.food);
        EXPECT_EQ(PlayRoom::ShopConfig::IsFilterItem(row.name, false, true, false), row.hidden);
        EXPECT_EQ(PlayRoom::ShopConfig::IsFilterItem(row.name, false, false, true), row.disabled);
    }
}

TEST_F(ItemServicesTest, FoodAndToysAreFilteredInTheShopsOrder) {
    EXPECT_EQ(Names(Run(Center().ShopFoodItems())), std::vector<std::string>{"banana"});
    EXPECT_EQ(Names(Run(Center().ShopToyItems())), std::vector<std::string>{"car"}) << "ball is disabled";
    EXPECT_EQ(RequestsOn(server, "/api/shop/item").size(), 1u) << "a filled list is not asked again";
}

// An empty answer does not count as a loaded list, so the second read asks again.
TEST_F(ItemServicesTest, AnEmptyShopListIsAskedForAgain) {
    shop = "[]";
    EXPECT_TRUE(Run(Center().ShopFoodItems()).empty());
    EXPECT_TRUE(Run(Center().ShopToyItems()).empty());
    EXPECT_EQ(RequestsOn(server, "/api/shop/item").size(), 2u);
}

// Both reads start before either is awaited. The later one is awaited first, and the held list has
// 3 items rather than 6, so the shared answer is stored once.
TEST_F(ItemServicesTest, ReadsThatOverlapShareOneRequest) {
    auto first = Center().ShopItems();
    auto second = Center().ShopItems();
    EXPECT_EQ(Names(Run(second)), (std::vector<std::string>{"banana", "car", "ball"}));
    EXPECT_EQ(Run(first).size(), 3u);
    EXPECT_EQ(Center().shopItems.size(), 3u);
    EXPECT_EQ(RequestsOn(server, "/api/shop/item").size(), 1u);
}

TEST_F(ItemServicesTest, AnswerThatIsNoListIsLoggedAndAskedAgain) {
    // An object where an array is expected: the read yields an empty list and an error, and the
    // next read sends a new request.
    owned = R"({"message":"busy"})";
    testing_support::LogCapture log;
    EXPECT_TRUE(Run(Center().InventoryItems()).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't load user items."));
    Run(Center().InventoryItems());
    EXPECT_EQ(RequestsOn(server, "/api/shop/user").size(), 2u);
}

TEST_F(ItemServicesTest, EachCurrenciesCallReadsItsOwnAnswer) {
    EXPECT_EQ(Run(Center().Currencies()).front()->amount, 100);
    coins = R"([{"name":"jewel","amount":7}])";
    const auto second = Run(Center().Currencies());
    // One entry, not two: the new answer replaces the list, and candy from the first answer is
    // gone.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front()->amount, 7);
    const auto asked = RequestsOn(server, "/api/reward/child");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].Query("child_id"), "child-1");
}

// The car's price is 30 jewels and 4 candies: with both covered both are lowered, with one only that one.
TEST_F(ItemServicesTest, APurchaseLowersTheCoveringBalancesAndAddsTheItem) {
    // Nothing is read beforehand; the purchase fetches what it needs. 100 - 30 leaves 70 jewels
    // and 10 - 4 leaves 6 candies.
    ASSERT_TRUE(Run(Center().PurchaseItem("i-car", 1)));
    EXPECT_EQ(Balance("jewel"), 70);
    EXPECT_EQ(Balance("candy"), 6);
    EXPECT_EQ(Owned("i-car"), 1) << "appended";
    // 3 candies do not cover the 4 asked, so they stay. The balance of 70 shows that the purchase
    // read the currencies again, since it started from 100 and not from the 70 left before.
    coins = R"([{"name":"jewel","amount":100},{"name":"candy","amount":3}])";
    ASSERT_TRUE(Run(Center().PurchaseItem("i-car", 2)));
    EXPECT_EQ(Balance("jewel"), 70);
    EXPECT_EQ(Balance("candy"), 3);
    // 1 + 2. The server still lists only bananas, so the held inventory was kept and not read
    // again.
    EXPECT_EQ(Owned("i-car"), 3) << "added to the entry";
    EXPECT_EQ(Owned("i-banana"), 2);
    const auto posts = RequestsOn(server, "/api/shop");
    ASSERT_EQ(posts.size(), 2u);
    ExpectBody(posts[1], {}, R"({"child_id":"child-1","item_id":"i-car","amount":2})");
}

TEST_F(ItemServicesTest, APurchaseThatCannotBeMadeChangesNothing) {
    // 29 jewels are one short of the car's 30, there is no candy entry, and cookies are not part
    // of its price.
    coins = R"([{"name":"jewel","amount":29},{"name":"cookies","amount":50}])";
    testing_support::LogCapture log;
    EXPECT_FALSE(Run(Center().PurchaseItem("i-car", 1)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't purchase item :CAR amount:1"));
    EXPECT_FALSE(Run(Center().PurchaseItem("i-nothing", 1)));
    purchase = Reply(402, R"({"message":"the balance does not cover the price"})");
    // Enough for the banana's 5 jewels, so the request is sent and the refusal is the server's.
    coins = R"([{"name":"jewel","amount":100}])";
    EXPECT_FALSE(Run(Center().PurchaseItem("i-banana", 1))) << "refused by the server";
    EXPECT_EQ(failures.size(), 1u) << "the network client's failure handling ran";
    purchase = Reply().Dropped();
    EXPECT_FALSE(Run(Center().PurchaseItem("i-banana", 1))) << "lost in transport";
    EXPECT_EQ(Balance("jewel"), 100);
    EXPECT_EQ(Owned("i-banana"), 2);
    // The two banana attempts; the car and the unknown item were turned down before anything was
    // posted.
    EXPECT_EQ(RequestsOn(server, "/api/shop").size(), 2u);
}

TEST_F(ItemServicesTest, ClaimedRewardsGoToTheirItemsAndBalances) {
    // ClaimRewards is not awaited and works on the lists already held, so all three are read
    // first. The shop answer is swapped before its first read, because a filled list would not be
    // asked for again.
    Run(Center().Currencies());
    shop = R"([{"name":"banana","_id":"i-banana","item_code":"BANANA"},)"
           R"({"name":"jewel","_id":"i-jewel","item_code":"jewel"}])";
    Run(Center().ShopItems());
    Run(Center().InventoryItems());
    const auto reward = [](RewardData::Type type, const char* id, int value) {
        return RewardData{.type = type, .id = id, .name = {}, .icon_uri = {}, .data = {{"value", value}}};
    };
    testing_support::LogCapture log;
    Center().ClaimRewards({reward(RewardData::Type::Food, "BANANA", 3), reward(RewardData::Type::Coin, "jewel", 5),
                           reward(RewardData::Type::Coin, "gold", 9)});
    // The reward names the item code BANANA, which the shop list turns into the id i-banana: 2 +
    // 3. The jewel reward likewise finds its shop entry, while "gold" has none and is logged.
    EXPECT_EQ(Owned("i-banana"), 5);
    EXPECT_EQ(Balance("jewel"), 105);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find reward:gold on shop"));
}

TEST_F(ItemServicesTest, AnotherChildStartsWithEmptyLists) {
    ASSERT_TRUE(Run(Center().PurchaseItem("i-car", 1)));
    // The choice alone drops the lists, the shop's included; each is asked for again only when it
    // is next read.
    backend_testing::ChooseNewChild("child-2");
    owned = "[]";
    EXPECT_TRUE(Run(Center().InventoryItems()).empty());
    EXPECT_EQ(RequestsOn(server, "/api/shop/item").size(), 1u) << "nothing asked before a read";
    Run(Center().ShopItems());
    EXPECT_EQ(RequestsOn(server, "/api/shop/item").size(), 2u);
    EXPECT_EQ(RequestsOn(server, "/api/shop/user").back().Query("child_id"), "child-2");
}

} // namespace
