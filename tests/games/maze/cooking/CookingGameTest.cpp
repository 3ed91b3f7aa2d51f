#include "tests/games/maze/cooking/CookingFixture.h"

#include "games/maze/cooking/CookingDrag.h"
#include "games/maze/cooking/CookingGameManager.h"

#include "learning/PaperShootCelebrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using cooking_testing::CookingFixture;

class CookingGameTest : public CookingFixture {
protected:
    static engine::GameObject& Zone(const char* name) { return *engine::GameObject::Find(name); }
    static engine::GameObject& Microwave() { return Zone("Microwave"); }
    static engine::GameObject& Dish() { return *Manager().itemInMicrowave->GetChild(0)->gameObject(); }
    static bool CookReady() { return Manager().startCookingButton->interactable(); }
    void Put(const std::string& word) { DragOnto(OnTable(word), Microwave()); }
    void Serve() { DragOnto(Dish(), Zone("DropCharacter")); }
};

// The table shows the items in content order, each with its own picture; a card of two
// ingredients is 410 x 127, one of three 588 x 130, and only the first recipe's card shows.
TEST_F(CookingGameTest, TheTableAndTheCardsFollowTheContent) {
    Breakfast();
    AwaitKitchen();
    CookingGame::CookingGameManager& manager = Manager();
    const std::vector<std::string> words{"bread", "egg", "apple", "milk"};
    ASSERT_EQ(manager.groupItems->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* item = manager.groupItems->GetChild(i)->GetChild(0)->gameObject();
        EXPECT_EQ(item->name(), words[i]);
        EXPECT_EQ(item->GetComponent<engine::Image>()->sprite(), manager.itemDict.at(words[i]));
    }
    EXPECT_EQ(manager.Card(0)->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{410.0f, 127.0f}));
    EXPECT_EQ(manager.Card(1)->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{588.0f, 130.0f}));
    EXPECT_TRUE(manager.Card(0)->activeSelf());
    EXPECT_FALSE(manager.Card(1)->activeSelf());
    EXPECT_FALSE(CookReady());
    EXPECT_TRUE(manager.blockOnCharacter->activeSelf());
}

// The whole game: the sandwich cooked and eaten, then the pie tried with two right and one
// wrong ingredient, which fails and is eaten with the same recipe again, then the right pie;
// the last dish eaten ends the game with one cheer and one step to the next activity.
TEST_F(CookingGameTest, AWrongDishRepeatsTheRecipeAndTheLastDishEndsTheGameOnce) {
    Breakfast();
    AwaitKitchen();
    CookingGame::CookingGameManager& manager = Manager();
    Put("bread");
    EXPECT_EQ(InMicrowave("bread"), 1);
    EXPECT_FALSE(CookReady());
    EXPECT_EQ(OnTable("bread").name(), "bread") << "the table keeps a copy";
    Put("egg");
    EXPECT_TRUE(CookReady());
    EXPECT_TRUE(manager.blockOnTable->activeSelf());
    CookAndWait();
    EXPECT_TRUE(Dish().GetComponent<CookingGame::Drag>()->good);
    EXPECT_TRUE(manager.blockOnBin->activeSelf());
    Serve();
    EXPECT_EQ(manager.round, 1);
    EXPECT_TRUE(manager.Card(1)->activeSelf());

    for (const char* word : {"apple", "milk", "bread"}) Put(word);
    EXPECT_TRUE(CookReady()) << "the third drop brings the button, right or wrong";
    CookAndWait();
    EXPECT_FALSE(Dish().GetComponent<CookingGame::Drag>()->good);
    Serve();
    EXPECT_EQ(manager.round, 1);

    for (const char* word : {"egg", "milk", "apple"}) Put(word);
    CookAndWait();
    Serve();
    EXPECT_EQ(manager.round, 2);
    EXPECT_TRUE(Manager().blockOnTable->activeSelf() && Manager().blockOnBin->activeSelf());
    ASSERT_TRUE(Await([] { return !engine::Object::FindObjectsOfType<PaperShootCelebrate>(true).empty(); }));
    ASSERT_TRUE(Await([this] { return ended > 0; }));
    Step(100);
    EXPECT_EQ(ended, 1);
}

// A word listed twice needs two drops of it; an ingredient taken out of the microwave no longer
// counts, and one let go outside any zone from the table is gone while the table keeps its item.
TEST_F(CookingGameTest, WhatLiesInTheMicrowaveAtCookTimeIsChecked) {
    PlaySet(Item("egg") + "," + Item("milk"), Recipe({"egg", "egg", "milk"}, "omelette"));
    AwaitKitchen();
    Put("egg");
    Put("milk");
    EXPECT_FALSE(CookReady());
    // The milk taken out again and let go over the empty wall.
    engine::GameObject* milk = nullptr;
    for (int i = 0; i < Manager().itemInMicrowave->childCount(); ++i)
        if (Manager().itemInMicrowave->GetChild(i)->gameObject()->name() == "milk")
            milk = Manager().itemInMicrowave->GetChild(i)->gameObject();
    ASSERT_NE(milk, nullptr);
    DragOnto(*milk, *Manager().decorateItemGroup->gameObject());
    Step();
    EXPECT_EQ(InMicrowave("milk"), 0);
    EXPECT_EQ(Manager().countDrag, 1);
    DragOnto(OnTable("milk"), *Manager().decorateItemGroup->gameObject());
    Step();
    EXPECT_EQ(InMicrowave("milk"), 0);
    EXPECT_EQ(OnTable("milk").name(), "milk");
    Put("egg");
    Put("milk");
    EXPECT_TRUE(CookReady());
    EXPECT_EQ(InMicrowave("egg"), 2);
    CookAndWait();
    EXPECT_TRUE(Dish().GetComponent<CookingGame::Drag>()->good);
}

// After cooking the bin is blocked: a dish let go over it returns to the microwave to be served.
TEST_F(CookingGameTest, ADishMustBeServedWhileTheBinIsBlocked) {
    PlaySet(Item("egg"), Recipe({"egg"}, "omelette"));
    AwaitKitchen();
    Put("egg");
    CookAndWait();
    DragOnto(Dish(), Zone("DropGarbage"));
    Step();
    ASSERT_EQ(Manager().itemInMicrowave->childCount(), 1);
    EXPECT_TRUE(Dish().GetComponent<CookingGame::Drag>()->isProduct);
    Serve();
    ASSERT_TRUE(Await([this] { return ended > 0; }));
}

struct CookingBadSet {
    const char* name;
    std::string items;
    std::string recipes;
    std::string message;
};

class CookingBadContentTest : public CookingFixture, public testing::WithParamInterface<CookingBadSet> {};

TEST_P(CookingBadContentTest, ShowsTheFaultyContentDialogAndLeadsHome) {
    PlaySet(GetParam().items, GetParam().recipes);
    StartGame<CookingGame::CookingGameManager>();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_TRUE(Manager().itemDict.empty());
}

const std::string kEgg = R"({"word":"egg","image_uri":"e.png"})";
const std::string kPie = R"({"ingredient_items":["egg"],"product_infos":{"word":"pie","image_uri":"p.png"}})";
INSTANTIATE_TEST_SUITE_P(
    Sets, CookingBadContentTest,
    testing::Values(
        CookingBadSet{"NoItems", "", kPie, "Please enter your item."},
        CookingBadSet{"NoRecipes", kEgg, "", "no recipe"},
        CookingBadSet{"ItemWithoutPicture", kEgg + R"(,{"word":"milk"})", kPie, "Please enter your item image."},
        CookingBadSet{"RepeatedItem", kEgg + "," + kEgg, kPie, "the word \"egg\" names two items"},
        CookingBadSet{"DishNamedAsAnItem", kEgg,
                      R"({"ingredient_items":["egg"],"product_infos":{"word":"egg","image_uri":"p.png"}})",
                      "the word \"egg\" names two items"},
        CookingBadSet{"UnknownIngredient", kEgg,
                      R"({"ingredient_items":["ham"],"product_infos":{"word":"cake","image_uri":"c.png"}})",
                      "the ingredient \"ham\" names no item"},
        CookingBadSet{"DishWithoutPicture", kEgg, R"({"ingredient_items":["egg"],"product_infos":{"word":"cake"}})",
                      "Please enter your product image."},
        CookingBadSet{"VolumeAsNumber", kEgg, kPie + R"(],"bgm_volume":[1)", "Game data is not a cooking set"}),
    [](const testing::TestParamInfo<CookingBadSet>& info) { return std::string(info.param.name); });

} // namespace
