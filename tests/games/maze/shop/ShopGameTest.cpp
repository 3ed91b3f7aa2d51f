// The shop played from its lesson against the loopback server, pieces and money dragged through
// the engine's input with the clock stepped: the spoken orders, the basket's two holders, wrong
// goods and pieces dropped beside the basket, the money note, the thanks, the closing and one
// next activity; the school mode's Chinese; and the sets it refuses.
#include "tests/games/maze/shop/ShopFixture.h"

#include "games/maze/shop/ItemHandler.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using shop_testing::ShopFixture;

class ShopGameTest : public ShopFixture {
protected:
    ShopGameTest() { GameConfig::Instance()->configData.pira_voice = CharacterVoiceConfig{"enUSAnaNeural", 4}; }

    std::size_t Said(const std::string& text) const {
        const auto texts = SpokenTexts();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }
    static bool CustomerIs(const char* state) {
        return Manager().characterAnim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static engine::GameObject* Money() { return engine::GameObject::Find("Money"); }
    // A piece into the basket, then the word's sound or speech to its end.
    void Deliver(int shelf) {
        DragFromShelf(shelf, BasketPoint());
        ASSERT_TRUE(Await([] { return !Manager().panelBlock->activeSelf(); }));
    }
    void Pay() {
        ASSERT_TRUE(Await([] { return Money() != nullptr; }));
        DragFrom(Money()->transform()->position(), RegisterPoint());
    }
};

// Five apples, then one bread: milk over the basket is wrong and vanishes, an apple dropped beside
// the basket vanishes uncounted, four apples fill the first holder and the fifth goes to the
// second, an accepted piece stays put, the next order comes 2 s after the first is done, a money
// note dropped beside the register comes back with "Time to pay" again, and the paid note brings
// the thanks in Pira's voice, the closing and one next activity.
TEST_F(ShopGameTest, TwoOrdersFilledAndPaidEndInOneNextActivity) {
    PlaySet(Goods("apple") + "," + Goods("bread") + "," + Goods("milk", false),
            Order("apple", 5) + "," + Order("bread", 1));
    OpenShop();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Said(" Pira wants to buy   , 5 , apples , "), 1u);
    EXPECT_EQ(Manager().itemListBox[2]->name(), "Box milk");
    EXPECT_EQ(Manager().itemListImg[2]->name(), "Image milk");
    EXPECT_EQ(Manager().progressbarItemList.front()->name(), "milk") << "the bar is built from the last goods";
    EXPECT_EQ(Manager().countOfAllOrder, 5);

    DragFromShelf(2, BasketPoint());
    EXPECT_TRUE(CustomerIs("Incorrect"));
    EXPECT_EQ(Manager().mainCanvas->childCount(), 0) << "the wrong piece vanishes on release";
    const engine::Vector3 beside = BasketPoint() + engine::Vector3{0.0f, 150.0f, 0.0f};
    DragFromShelf(0, beside);
    EXPECT_EQ(Manager().mainCanvas->childCount(), 0);
    EXPECT_EQ(Manager().currentOrderAmount, 0);

    for (int piece = 0; piece < 5; ++piece) {
        Deliver(0);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(PiecesIn(0), 4u);
    EXPECT_EQ(PiecesIn(1), 1u);
    EXPECT_EQ(Manager().currentOrderAmountText->text(), "5 / 5\napple");
    EXPECT_TRUE(Manager().itemsInBasket->GetChild(0)->GetComponent<ItemHandler>()->inRightPosition);
    // An accepted piece is not picked up again.
    DragFrom(BasketPoint(), beside);
    EXPECT_EQ(PiecesIn(0) + PiecesIn(1), 5u);

    AwaitOrder();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Said(" Pira wants to buy   , 1 , bread , "), 1u);
    EXPECT_EQ(PiecesIn(0) + PiecesIn(1), 0u) << "the basket is cleared for the next order";
    Deliver(1);
    ASSERT_TRUE(Await([this] { return Money() != nullptr && Said("Time to pay") == 1; }));
    // Money dropped elsewhere: a new note and the reminder again.
    DragFrom(Money()->transform()->position(), BasketPoint());
    ASSERT_TRUE(Await([this] { return Money() != nullptr && Said("Time to pay") == 2; }));
    Pay();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    const auto spoken = synthesis.Spoken();
    const auto thanks =
        std::find_if(spoken.begin(), spoken.end(), [](const auto& said) { return said.text == "Thank you so much"; });
    ASSERT_NE(thanks, spoken.end());
    EXPECT_EQ(thanks->voice, "enUSAnaNeural");
    EXPECT_EQ(thanks->pitch, 4);
    EXPECT_EQ(Said("Time to close the store"), 1u);
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
}

// A one-order list in the school mode: the note comes 2 s after the order is done, the payment and
// the thanks are spoken in Chinese and the closing sentence in English.
TEST_F(ShopGameTest, SchoolModePaysInChineseAndClosesInEnglish) {
    PlaySet(Goods("apple"), Order("apple", 1));
    OpenShop();
    ASSERT_FALSE(HasFatalFailure());
    // The mode is read where each text is spoken.
    LocalDataPlayer::ActiveWexa(true);
    DragFromShelf(0, BasketPoint());
    Wait(1.9f);
    EXPECT_EQ(Money(), nullptr);
    Wait(0.2f);
    EXPECT_NE(Money(), nullptr);
    ASSERT_TRUE(Await([this] { return Said("该付款了") == 1; }));
    Pay();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Said("太感谢了"), 1u);
    EXPECT_EQ(Said("Time to close the store"), 1u);
    EXPECT_EQ(Said("Time to pay"), 0u);
    LocalDataPlayer::ActiveWexa(false);
}

struct SpokenOrder {
    const char* goods;
    int amount;
    const char* text;
};

class ShopOrderTest : public ShopGameTest, public testing::WithParamInterface<SpokenOrder> {};

// The order's word is said in the form its amount asks for, whichever form the set writes.
TEST_P(ShopOrderTest, TheOrderIsSpokenInItsNumber) {
    PlaySet(Goods(GetParam().goods), Order(GetParam().goods, GetParam().amount));
    OpenShop();
    ASSERT_FALSE(HasFatalFailure());
    const auto spoken = synthesis.Spoken();
    const auto order = std::find_if(spoken.begin(), spoken.end(),
                                    [](const auto& said) { return said.text.starts_with(" Pira wants"); });
    ASSERT_NE(order, spoken.end());
    EXPECT_EQ(order->text, GetParam().text);
    EXPECT_EQ(order->voice, "enUSGuyNeural");
}

INSTANTIATE_TEST_SUITE_P(Orders, ShopOrderTest,
                         testing::Values(SpokenOrder{"apples", 1, " Pira wants to buy   , 1 , apple , "},
                                         SpokenOrder{"apple", 3, " Pira wants to buy   , 3 , apples , "},
                                         SpokenOrder{"apple", 2, " Pira wants to buy   , 2 , apples , "}),
                         [](const auto& info) { return std::to_string(info.param.amount) + info.param.goods; });

struct BadShop {
    const char* name;
    const char* goods; // words of the goods, one a comma
    const char* orders;
    const char* extra;
    const char* message;
};

void PrintTo(const BadShop& row, std::ostream* out) { *out << row.name; }

class ShopContentTest : public ShopFixture, public testing::WithParamInterface<BadShop> {
protected:
    std::string GoodsOf(const std::string& words) const {
        std::string goods;
        for (std::size_t start = 0; start < words.size();) {
            const std::size_t end = std::min(words.find(',', start), words.size());
            goods += (goods.empty() ? "" : ",") + Goods(words.substr(start, end - start));
            start = end + 1;
        }
        return goods;
    }
};

// A set whose orders could never be completed, or whose places are no numbers, is faulty content.
TEST_P(ShopContentTest, FaultyContentShowsTheDialogAndLeadsHome) {
    PlaySet(GoodsOf(GetParam().goods), GetParam().orders, GetParam().extra);
    StartGame<DDv2GameManager>();
    ASSERT_FALSE(HasFatalFailure());
    ExpectFaultyContent(std::string(GetParam().message) + "\n> Fix on Web Tools");
}

// Goods without a picture address, or whose picture does not download, end in the dialog that
// leads home, and the shop never opens.
TEST_F(ShopGameTest, GoodsWithoutTheirPicturesEndInTheDialog) {
    for (const auto& [picture, message] :
         {std::pair{std::string(), "Please enter your picture."}, {Media("missing.png"), "Download Failed"}}) {
        loaded.clear();
        PlaySet(R"({"word":"apple","image_box_uri":")" + Media("crate.png") + R"(","image_obj_uri":")" + picture +
                    R"("})",
                Order("apple", 1));
        StartGame<DDv2GameManager>();
        ASSERT_FALSE(HasFatalFailure());
        ExpectFaultyContent(message);
        EXPECT_FALSE(Manager().dataIsready) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ShopContentTest,
    testing::Values(
        BadShop{"NoGoods", "", R"({"word":"apple","amount":1})", "", "Item Info less than 0."},
        BadShop{"AmountZero", "apple", R"({"word":"apple","amount":0})", "", "Order of \"apple\" for 0 pieces"},
        BadShop{"AmountBelowZero", "apple", R"({"word":"apple","amount":-2})", "", "Order of \"apple\" for -2 pieces"},
        BadShop{"UnknownGoods", "apple", R"({"word":"pear","amount":1})", "",
                "Order of \"pear\", which the shop does not sell"},
        BadShop{"GoodsTwice", "apple,apple", R"({"word":"apple","amount":1})", "", "Goods \"apple\" named twice"},
        BadShop{"NoOrder", "apple", "", "", "No order in the first round"},
        BadShop{
            "AnchorNoNumber", "apple", R"({"word":"apple","amount":1})",
            R"(,"decorates_image":[{"image_uri":"","object_rect":{"startX":"left","startY":"0","endX":"9","endY":"9"}}])",
            "Decoration's place is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
