/*
 * Drives a running standin process through its shop and reward routes and checks prices, balances,
 * owned items and who may act for whom. The fixture creates the accounts and the jewels over HTTP
 * as well, so those routes have to work before a shop check means anything. The tests name
 * children and parents by index into lists of ids and tokens. Each test starts on a new data
 * folder, with 40 jewels for the first child and nothing bought.
 */
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// Two parents, the first with two children; the first child holds 40 jewels.
class StandinShopTest : public ::testing::Test {
protected:
    StandinShopTest() : standin(folder.path() / "data", folder.path() / "requests.log") {
        for (const char* parent : {"ann", "bob"}) {
            const Json account =
                standin
                    .Send("POST", "/api/users", "", std::string("username=") + parent + "&password=Secret1",
                          "application/x-www-form-urlencoded")
                    .json();
            // Stored before the children are added, because AddChild signs its requests with the
            // last token in the list.
            parentTokens.push_back(account.value("token", ""));
            // True for the first parent alone: by the second round the list holds two ids, so
            // "bob" stays childless.
            if (childIds.empty())
                for (const char* name : {"Mia", "Leo"}) AddChild(account, name);
        }
        Jewels(0, 40);
    }

    // Creates the child with a JSON request, then fetches its session token with a form. Both
    // lists grow by one at each call, even when a request is refused, so an index means the same
    // child in both.
    void AddChild(const Json& account, const char* name) {
        const Json child = {{"parent_id", account["_id"]}, {"firstname", name}};
        const std::string id =
            standin.Send("POST", "/api/users/children", parentTokens.back(), child.dump()).json().value("_id", "");
        childIds.push_back(id);
        childTokens.push_back(standin
                                  .Send("POST", "/api/users/children/gettoken", parentTokens.back(), "id=" + id,
                                        "application/x-www-form-urlencoded")
                                  .json()
                                  .value("token", ""));
    }
    // Returns nothing because ASSERT_EQ needs a void function; for the same reason the constructor
    // cannot assert by itself. A failure leaves this helper but does not stop its caller.
    void Jewels(int child, int amount) {
        ASSERT_EQ(
            standin
                .Send(
                    "POST", "/api/reward/child", childTokens[child],
                    Json{{"child_id", childIds[child]}, {"rewards", {{{"name", "jewel"}, {"amount", amount}}}}}.dump())
                .status,
            200);
    }
    // The body always names the child; asChild, when not negative, picks whose token signs the
    // request, so that one child can try to buy for another.
    int Buy(int child, const std::string& item, int amount, int asChild = -1) {
        const Json body = {{"child_id", childIds[child]}, {"item_id", item}, {"amount", amount}};
        return standin.Send("POST", "/api/shop", childTokens[asChild < 0 ? child : asChild], body.dump()).status;
    }
    // Takes the token itself and not an index, since the tests try parents and a child as the
    // sender.
    int Deduct(const std::string& token, int child, const std::string& item, int amount) {
        const Json body = {{"child_id", childIds[child]}, {"item_id", item}, {"deduct_amount", amount}};
        return standin.Send("PUT", "/api/shop/user/deduct/amount", token, body.dump()).status;
    }
    Json Balance(int child) {
        return standin.Send("GET", "/api/reward/child?child_id=" + childIds[child], childTokens[child]).json();
    }
    Json Owned(int child) {
        return standin.Send("GET", "/api/shop/user?child_id=" + childIds[child], childTokens[child]).json();
    }

    // Must stay above the process, whose construction uses the folder's path.
    TempFolder folder;
    StandinProcess standin;
    std::vector<std::string> parentTokens, childIds, childTokens;
};

TEST_F(StandinShopTest, TheCatalogueListsFoodAndToysWithJewelPrices) {
    const Json items = standin.Send("GET", "/api/shop/item", childTokens[0]).json();
    ASSERT_TRUE(items.is_array());
    std::vector<std::string> names;
    for (const Json& item : items) {
        names.push_back(item.value("name", ""));
        EXPECT_FALSE(item.value("item_code", "").empty());
        EXPECT_EQ(item["price"][0]["name"], "jewel");
    }
    // Compares names and order together, so a new, missing or moved item fails.
    EXPECT_EQ(names, (std::vector<std::string>{"banana", "burger", "cake", "car", "drum", "radio", "flower", "wheel"}));
    // The catalogue is for child tokens; a parent's gets 401.
    EXPECT_EQ(standin.Send("GET", "/api/shop/item", parentTokens[0]).status, 401);
}

// A banana costs 5 jewels and a car 30: the price times the amount is charged while the
// balance covers it, to the last jewel, and the items are added to what the child owns.
TEST_F(StandinShopTest, APurchaseIsChargedWhileTheBalanceCoversIt) {
    // From 40 jewels, two bananas at 5 leave 30 and the car at 30 leaves 0, so a further banana is
    // refused.
    EXPECT_EQ(Buy(0, "shop-banana", 2), 200);
    EXPECT_EQ(Balance(0), Json::parse(R"([{"name":"jewel","amount":30}])"));
    EXPECT_EQ(Buy(0, "shop-car", 1), 200);
    EXPECT_EQ(Buy(0, "shop-banana", 1), 402) << "no jewel left";
    // A spent balance stays listed with amount 0 and does not vanish.
    EXPECT_EQ(Balance(0), Json::parse(R"([{"name":"jewel","amount":0}])"));
    // The refused banana is not counted: still 2.
    EXPECT_EQ(Owned(0), Json::parse(R"([{"item_id":"shop-banana","amount":2},{"item_id":"shop-car","amount":1}])"));
    EXPECT_EQ(Owned(1), Json::array());
}

TEST_F(StandinShopTest, RequestsForAnotherChildOrOutOfRangeAreRefused) {
    EXPECT_EQ(Buy(0, "shop-banana", 1, 1), 403) << "the other child's token";
    EXPECT_EQ(Buy(0, "shop-nothing", 1), 404);
    EXPECT_EQ(Buy(0, "shop-banana", 0), 400);
    // So many bananas would cost 50005 jewels, yet the answer is 400 and not 402: the amount's
    // range is judged before the balance.
    EXPECT_EQ(Buy(0, "shop-banana", 10001), 400);
    EXPECT_EQ(standin.Send("GET", "/api/shop/user?child_id=" + childIds[0], childTokens[1]).status, 403);
    // None of the refused purchases took a jewel.
    EXPECT_EQ(Balance(0), Json::parse(R"([{"name":"jewel","amount":40}])"));
}

TEST_F(StandinShopTest, ThePartentDeductsOwnedItemsOfItsOwnChildOnly) {
    ASSERT_EQ(Buy(0, "shop-banana", 3), 200);
    // Refused as a whole: the later deduction of 3 succeeds, which shows that none of the refused
    // requests removed a banana.
    EXPECT_EQ(Deduct(parentTokens[0], 0, "shop-banana", 4), 400) << "the child owns fewer";
    EXPECT_EQ(Deduct(parentTokens[1], 0, "shop-banana", 1), 403) << "another parent";
    EXPECT_EQ(Deduct(childTokens[0], 0, "shop-banana", 1), 401) << "a child token";
    EXPECT_EQ(Deduct(parentTokens[0], 0, "shop-banana", 3), 200);
    // An item whose count reaches 0 leaves the list, unlike a jewel balance of 0.
    EXPECT_EQ(Owned(0), Json::array());
}

} // namespace
} // namespace tools_testing
