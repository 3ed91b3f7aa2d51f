/*
 * Checks the shop page from loading its list to a finished, cancelled or refused purchase, against
 * a test server that answers from the fixture's own fields. Open shows the toy page, Ask presses
 * an item's buy button, Answer settles the confirmation, and Buy does both and waits for the
 * outcome. A purchase the server accepts changes the jewels and owned counts, so what the shop
 * loads afterwards already includes it. Tests set those fields before Open, since the page takes
 * its balance while opening.
 */
#include "playroom/room/shop/ItemConfirmScript.h"
#include "playroom/room/shop/ShopPopUpItem.h"
#include "playroom/room/shop/ShopPopUpService.h"
#include "playroom/world/ItemServicesCenter.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

using PlayRoom::ItemConfirmScript;
using PlayRoom::ShopCategory;
using PlayRoom::ShopPopUpItem;
using PlayRoom::ShopPopUpService;
using testing_support::RecordedRequest;
using testing_support::Reply;

// Two toys and a food: the car at 30 jewels, the drum at 9.
constexpr const char* kShop = R"([
  {"order":1,"name":"car","_id":"i-car","item_code":"CAR","price":[{"name":"jewel","amount":30}]},
  {"order":2,"name":"drum","_id":"i-drum","item_code":"DRUM","price":[{"name":"jewel","amount":9}]},
  {"order":3,"name":"banana","_id":"i-banana","item_code":"BANANA","price":[{"name":"jewel","amount":5}]}
])";

// The shop routes of a child with `jewels` and the `owned` counts; a purchase takes the price
// from the jewels and adds the item, unless `refuse` is set.
class ShopTest : public backend_testing::RequestFixture {
protected:
    // The handlers read the fixture's fields at each request and not when they are registered, so
    // a test can still change them in its body.
    ShopTest() {
        server.On("GET", "/api/shop/item",
                  [this](const RecordedRequest&) { return listDown ? Reply(500, "down") : Reply(200, kShop); });
        server.On("GET", "/api/shop/user", [this](const RecordedRequest&) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [id, amount] : owned) list.push_back({{"item_id", id}, {"amount", amount}});
            return Reply(200, list.dump());
        });
        server.On("GET", "/api/reward/child", [this](const RecordedRequest&) {
            // Negative jewels stand for a child with no balance entry at all, which is a different
            // answer from an entry with the amount 0.
            if (jewels < 0) return Reply(200, "[]");
            return Reply(200, nlohmann::json::array({{{"name", "jewel"}, {"amount", jewels}}}).dump());
        });
        server.On("POST", "/api/shop", [this](const RecordedRequest& request) {
            // The refusal returns before anything is changed, so the jewels and owned counts stay
            // as they were.
            if (refuse) return Reply(402, R"({"message":"no"})");
            const auto body = nlohmann::json::parse(request.body);
            const std::string id = body.value("item_id", "");
            // The prices repeat those in kShop and must change with them. Every id other than the
            // car's is charged 9, which fits because the tests buy only the car and the drum.
            jewels -= id == "i-car" ? 30 : 9;
            ++owned[id];
            return Reply(200, "[]");
        });
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        AnswerTheRest();
        backend_testing::ChooseNewChild("child-1");
        Net();
    }

    // The app's dialog box, for the tests that read it: while a box is up the game's time stands.
    static void WithDialog() {
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
    }

    // Waits until the first panel is shown, which means the page has loaded. The reference is
    // tested before use because it turns null if the shop closes while loading. The check is an
    // EXPECT because a function that returns a value cannot use ASSERT.
    ShopPopUpService* Open(ShopPopUpService::BuyCallback callback = {}) {
        shop = ShopPopUpService::Open(ShopCategory::Toy, std::move(callback));
        EXPECT_TRUE(Await([&] { return shop && shop->shopPanel[0]->activeSelf(); }));
        return shop.get();
    }
    // Finds a cell on the open page by its code. The result is null for an item that is not on it,
    // such as the banana on the toy page, so callers name only the toys.
    ShopPopUpItem* Cell(const std::string& code) const {
        for (const auto& cell : shop->itemInShopObj)
            if (auto* item = cell->GetComponent<ShopPopUpItem>(); item->ItemCode() == code) return item;
        return nullptr;
    }
    ItemConfirmScript& Confirm() const { return *shop->itemConfirmScripts[0]; }
    std::string Balance() const { return shop->coinText[0]->text(); }
    static std::string DialogText() {
        // Without a dialog the text is empty rather than an error, so a test can poll this until
        // the message appears.
        auto* view = VorlexDialog::Dialog();
        return view && view->contentText ? view->contentText->text() : std::string();
    }
    // The buy button of the item, then the confirmation answered.
    void Ask(const std::string& code) {
        Cell(code)->buyButton->onClick().Invoke();
        Step();
    }
    void Answer(bool yes) {
        (yes ? Confirm().confirmButton : Confirm().cancelButton)->onClick().Invoke();
        Step();
    }
    // A confirmed purchase, until the purchased panel shows (or the shop has gone).
    void Buy(const std::string& code) {
        Ask(code);
        Answer(true);
        // With an opener's callback the shop closes itself after a purchase. Its reference is
        // therefore tested first, since Confirm() reads through it.
        ASSERT_TRUE(Await([&] { return !shop || Confirm().itemPurchasePanel->activeSelf(); }));
    }
    void ClosePurchased() {
        Confirm().closeShowItemPanel->onClick().Invoke();
        Step(20);
    }

    // Enough for two cars and a drum: 100 - 30 - 9 - 30 leaves 31.
    int jewels = 100;
    std::map<std::string, int> owned;
    bool refuse = false;
    bool listDown = false;
    // Turns null when the shop is destroyed, which is how the tests see that it has closed.
    engine::Ref<ShopPopUpService> shop;
};

TEST_F(ShopTest, APageShowsItsItemsNamedByCodeWithTheirJewelPrices) {
    jewels = 42;
    Open();
    ASSERT_EQ(shop->itemInShopObj.size(), 2u) << "the food is on the other page";
    EXPECT_EQ(shop->itemInShopObj[0]->name(), "CAR - car");
    EXPECT_EQ(Cell("DRUM")->price->text(), "9");
    EXPECT_EQ(Cell("CAR")->itemName->text(), "shop_item_car");
    EXPECT_EQ(Balance(), "42");
    EXPECT_TRUE(shop->closePanel->interactable());
}

TEST_F(ShopTest, WithoutAnyBalanceThePageShowsNoJewelsAndAPricedItemIsRefused) {
    jewels = -1;
    WithDialog();
    Open();
    // A missing balance is shown and stored as 0, so the drum at 9 is refused before the
    // confirmation opens and its id is not noted as asked for.
    EXPECT_EQ(Balance(), "0");
    EXPECT_EQ(shop->coinsUserDict.at("jewel"), 0);
    Ask("DRUM");
    EXPECT_EQ(DialogText(), " coins not enough ");
    EXPECT_FALSE(Confirm().confirmPurchasePanel->activeSelf());
    EXPECT_TRUE(shop->itemBuyAllList.empty());
}

TEST_F(ShopTest, APriceEqualToTheShownBalanceIsAffordableAndOneMoreIsNot) {
    // The balance equals the car's price, so the same limit is tested twice: directly through
    // CheckPurchaseItem and through the buy button.
    jewels = 30;
    Open();
    EXPECT_TRUE(shop->CheckPurchaseItem(30.0f));
    EXPECT_FALSE(shop->CheckPurchaseItem(31.0f));
    Ask("CAR");
    EXPECT_TRUE(Confirm().confirmPurchasePanel->activeSelf());
    EXPECT_FALSE(shop->closePanel->interactable()) << "the close button waits for the answer";
}

TEST_F(ShopTest, ThePurchasedPanelCountsTheUnitsOwnedAfterThePurchase) {
    for (const auto& [before, shown] : {std::pair{0, "x1"}, std::pair{3, "x4"}}) {
        SCOPED_TRACE(shown);
        // The first round leaves one drum owned on the server, so the counts are set afresh. The
        // panel then shows the old count plus one: 0 gives x1 and 3 gives x4.
        owned = {};
        if (before) owned["i-drum"] = before;
        // The item services read the owned items again once their list is empty.
        Zerezore3V::ItemServicesCenter::Instance()->userItems.clear();
        Open();
        Buy("DRUM");
        EXPECT_EQ(Confirm().itemCountText->text(), shown);
        ClosePurchased();
        EXPECT_TRUE(shop->closePanel->interactable());
        shop->closePanel->onClick().Invoke();
        // The next round opens a new shop, so this one has to be gone first.
        ASSERT_TRUE(RunUntil([&] { return !shop; }));
    }
}

TEST_F(ShopTest, TheBalanceCountsDownAndEndsAtTheLoweredValue) {
    Open();
    Buy("CAR");
    // The counter is a copy of the minusCoins template placed under the same parent, so it is
    // found by the name a copy gets. It must be picked up right after Buy, while it still runs.
    engine::GameObject* minus = shop->minusCoins[0]->transform()->parent()->Find("MinusCoins(Clone)")->gameObject();
    EXPECT_EQ(minus->GetComponent<engine::Text>()->text(), "-30");
    const engine::Ref<engine::GameObject> counter(minus);
    Step(20);
    EXPECT_FALSE(counter) << "the counter goes after 0.3 s";
    EXPECT_EQ(Balance(), "70");
    // The label has counted down to 100 - 30 = 70 by itself; this waits for the balance from the
    // server to arrive as well. The label is then read again, since the reload could have
    // overwritten it.
    ASSERT_TRUE(Await([&] { return shop->coinsUserDict.at("jewel") == 70; }));
    Step(5);
    EXPECT_EQ(Balance(), "70") << "the balance reloaded after the purchase shows the lowered value";
}

// Three records are kept side by side. The filter list names each bought id once, in the order of
// first purchase, and the dictionary counts the purchases per id. The full list takes an id as
// soon as it is asked for, so the cancelled drum is in it and i-drum appears twice, although one
// drum was bought.
TEST_F(ShopTest, PurchasesAreTalliedPerIdInOrderAndACancelledOneAddsNothing) {
    Open();
    Buy("CAR");
    ClosePurchased();
    Ask("DRUM");
    Answer(false);
    EXPECT_FALSE(Confirm().confirmPurchasePanel->activeSelf());
    EXPECT_TRUE(shop->closePanel->interactable());
    Buy("DRUM");
    ClosePurchased();
    Buy("CAR");
    EXPECT_EQ(shop->itemBuyfilterList, (std::vector<std::string>{"i-car", "i-drum"}));
    EXPECT_EQ(shop->itemBuyDict.at("i-car"), 2);
    EXPECT_EQ(shop->itemBuyDict.at("i-drum"), 1);
    EXPECT_EQ(shop->itemBuyAllList, (std::vector<std::string>{"i-car", "i-drum", "i-drum", "i-car"}));
}

TEST_F(ShopTest, WithAnOpenersCallbackOnePurchaseClosesTheShopAndHandsOverEveryAskedId) {
    std::vector<std::vector<std::string>> handed;
    Open([&](std::vector<std::string> ids) { handed.push_back(std::move(ids)); });
    // Cancelling does not call the opener, but the car's id stays noted. The purchase of the drum
    // then hands over both ids in a single call.
    Ask("CAR");
    Answer(false);
    EXPECT_TRUE(handed.empty());
    Buy("DRUM");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (std::vector<std::string>{"i-car", "i-drum"}));
    EXPECT_TRUE(RunUntil([&] { return !shop; })) << "the shop goes by itself";
}

TEST_F(ShopTest, APurchaseTheServerRefusesIsNotCountedAndTheChildIsTold) {
    refuse = true;
    WithDialog();
    Open();
    Ask("CAR");
    Answer(true);
    ASSERT_TRUE(Await([&] { return DialogText() == "shop_purchase_failed"; })) << DialogText();
    // Only the records of finished purchases are checked. The list of asked ids is not among them,
    // because asking alone already fills it.
    EXPECT_TRUE(shop->itemBuyfilterList.empty());
    EXPECT_TRUE(shop->itemBuyDict.empty());
    EXPECT_FALSE(Confirm().itemPurchasePanel->activeSelf());
    EXPECT_TRUE(shop->closePanel->interactable());
    // Time enough for a counter to have run, as in the test of the countdown, so an unchanged 100
    // means that none was started.
    Step(20);
    EXPECT_EQ(Balance(), "100") << "no counter ran";
}

TEST_F(ShopTest, AnAlertScrollsTheListToTheCellAndAnUnknownCodeChangesNothing) {
    Open();
    auto* content = shop->scrollRect->content();
    content->anchoredPosition({-5.0f, 0.0f});
    // No item in kShop has this code, so the list must keep its offset of -5 and the car its
    // hidden badge.
    shop->SetAlertItem("BALL");
    EXPECT_EQ(content->anchoredPosition().x, -5.0f);
    EXPECT_FALSE(Cell("CAR")->IconAlert()->activeSelf());
    shop->SetAlertItem("CAR");
    EXPECT_TRUE(Cell("CAR")->IconAlert()->activeSelf());
    EXPECT_EQ(content->anchoredPosition().x, -710.0f) << "index 0 sits two steps from the middle";
}

TEST_F(ShopTest, ScrollingToAnIndexMovesByItsDistanceFromTheThirdChild) {
    Open();
    auto* content = shop->scrollRect->content();
    // The two toy cells and three extras make five children, so 0 to 4 are valid and -1 and 5 lie
    // just outside.
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Extra")->transform()->SetParent(content, false);
    struct Row {
        int index;
        float x;
    };
    // One step is 355 wide and child 2 is the middle: index 3 is one step away and gives -355,
    // while 0 and 4 are two steps away and give -710. Indexes 1 and 2 leave the list at its start
    // of -3. The new offset replaces the old one, or index 3 would end at -358.
    for (const Row& row : {Row{0, -710.0f}, Row{1, -3.0f}, Row{2, -3.0f}, Row{3, -355.0f}, Row{4, -710.0f}}) {
        SCOPED_TRACE(row.index);
        content->anchoredPosition({-3.0f, 0.0f});
        shop->ScrollToIndex(row.index);
        EXPECT_EQ(content->anchoredPosition().x, row.x);
    }
    for (int outside : {-1, 5}) {
        // A fresh capture for each index, so the message for -1 cannot pass for the one expected
        // at 5.
        testing_support::LogCapture log;
        shop->ScrollToIndex(outside);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid target index")) << outside;
    }
}

TEST_F(ShopTest, AnItemListThatCannotBeLoadedClosesTheShop) {
    listDown = true;
    // Opened directly, because the Open helper expects the page to appear and here it never does.
    shop = ShopPopUpService::Open(ShopCategory::Toy, {});
    EXPECT_TRUE(Await([&] { return !shop; }));
}

} // namespace
