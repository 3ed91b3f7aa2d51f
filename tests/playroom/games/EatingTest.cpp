// The eating game opened from the playroom, against the loopback server with the clock stepped:
// the table set from the shop's food and the child's items, the seats, the wanted foods, the
// drags onto the characters through the engine's input, the bites, the refill after a purchase,
// the turning table and the end.
#include "tests/activities/frame/FrameFixture.h"
#include "tests/playroom/games/PlayroomGameCounts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/eating/DragFood.h"
#include "playroom/games/eating/EatingGameManager.h"
#include "playroom/games/eating/Plate.h"
#include "playroom/games/eating/TurningTable.h"
#include "playroom/room/GameController.h"
#include "playroom/room/shop/ShopPopUpService.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/ItemServicesCenter.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using EatingGame::EatingCharacter;
using EatingGame::EatingGameManager;
using EatingGame::Plate;
using Need = Zerezore3V::CharacterDailyLife::NeedType;

// The shop's foods of the loopback server; a toy, which never comes to the table.
std::string ShopItem(const std::string& name) {
    return R"({"name":")" + name + R"(","_id":"shop-)" + name + R"(","item_code":")" + name +
           R"(","price":[{"name":"jewel","amount":5}]})";
}

// The log's lines that are exactly the text.
int Lines(const testing_support::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const engine::LogEntry& entry : log.Entries()) count += entry.message == text ? 1 : 0;
    return count;
}

class EatingTest : public cards_testing::FrameFixture {
protected:
    EatingTest() {
        routes["GET /api/shop/item"] = [this](const testing_support::RecordedRequest&) {
            if (shopStatus != 200) return testing_support::Reply(shopStatus, R"({"message":"shop down"})");
            std::string list = "[";
            for (const std::string& food : foods) list += (list.size() > 1 ? "," : "") + ShopItem(food);
            return testing_support::Reply(200, list + (list.size() > 1 ? "," : "") + ShopItem("car") + "]");
        };
        routes["GET /api/shop/user"] = [this](const testing_support::RecordedRequest&) {
            if (inventoryStatus != 200) return testing_support::Reply(inventoryStatus, R"({"message":"items down"})");
            return testing_support::Reply(200, inventory);
        };
        Zerezore3V::GameController::ClearStations();
        Zerezore3V::QuestDataManager::Instance()->Init();
    }

    // The characters' stored Hunger (percent) before the game opens.
    void Hungry(CharacterType type, float hunger) {
        testing_support::StoreEmptyNeeds(type);
        Zerezore3V::GameControllerSeam::SelectedCharacterType = type;
        Zerezore3V::CharacterDailyLife::AddNeedPercent(Need::Hunger, hunger);
    }
    static float HungerOf(CharacterType type) {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = type;
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Need::Hunger);
    }

    // The game opened as the playroom's item quest opens it, with `stations` at the table (none:
    // the selected character alone), until the table is set and its characters seated.
    void Open(const std::vector<CharacterType>& stations = {}, CharacterType selected = CharacterType::Dovo) {
        for (CharacterType type : stations) Hungry(type, 0.0f);
        if (stations.empty()) Hungry(selected, 0.0f);
        Zerezore3V::GameController::stationCharacters = stations;
        Zerezore3V::GameControllerSeam::SelectedCharacterType = selected;
        LoadingSceneManager::Instance()->LoadScene(SceneName::EatingGame);
        ASSERT_TRUE(Await([] { return Live() && !Game().activeList.empty() && Game().isReady; }, 2000));
        Step(3);
    }

    // Asked of the scene, as the shared instance would be made when missing.
    static bool Live() { return engine::Object::FindObjectOfType<EatingGameManager>() != nullptr; }
    static EatingGameManager& Game() { return *EatingGameManager::Instance(); }
    static Plate& PlateOf(const std::string& food) {
        for (const auto& plate : Game().plateList)
            if (plate && plate->foodName == food) return *plate;
        ADD_FAILURE() << "no plate of " << food;
        return *Game().plateList.front();
    }
    static EatingCharacter& Seated(std::size_t index) { return *Game().activeList.at(index); }
    static bool InState(const EatingCharacter& character, const char* state) {
        return character.animCharacter->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // A finger from the food on its plate to the point, through the engine's input.
    void Drag(const std::string& food, engine::Vector3 to) {
        Plate& plate = PlateOf(food);
        ASSERT_TRUE(plate.foodObj) << food;
        const engine::Camera* eye = engine::Camera::main();
        const engine::Vector3 from =
            eye->WorldToScreenPoint(plate.foodObj->transform()->position() + engine::Vector3{0.0f, 0.3f, 0.0f});
        const engine::Vector3 at = eye->WorldToScreenPoint(to);
        engine::Input::SetMousePosition({from.x, from.y, 0.0f});
        engine::Input::PressMouseButton(0);
        Step();
        for (int i = 1; i <= 5; ++i) {
            const float share = static_cast<float>(i) / 5.0f;
            engine::Input::SetMousePosition({from.x + (at.x - from.x) * share, from.y + (at.y - from.y) * share, 0.0f});
            Step();
        }
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    // The food dragged onto the seated character's body.
    void Feed(const std::string& food, std::size_t seat = 0) {
        Drag(food, Seated(seat).animCharacter->transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    }
    // The character wants the food, ready for it.
    void Wants(std::size_t seat, const std::string& food) {
        ASSERT_TRUE(Await([] { return Game().isReady && !Game().isEating; }, 600));
        Seated(seat).foodFavoriteName = food;
    }

    std::vector<std::string> foods{"banana", "burger", "cake"};
    std::string inventory = R"([{"item_id":"shop-banana","amount":2},{"item_id":"shop-burger","amount":1}])";
    int shopStatus = 200, inventoryStatus = 200;

    // The bodies of the deductions the server was sent.
    std::vector<std::string> Deducted() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.method == "PUT" && request.path == "/api/shop/user/deduct/amount")
                bodies.push_back(request.body);
        return bodies;
    }
};

// Four characters at the stations: the first three sit at the three seats; none of the station
// characters has an entry: the selected character eats alone at its own place.
TEST_F(EatingTest, TheFirstThreeOfFourStationCharactersSitAtTheTableElseTheSelectedOneAlone) {
    Open({CharacterType::Pira, CharacterType::Frillo, CharacterType::Ombly, CharacterType::Dovo}, CharacterType::Dovo);
    ASSERT_EQ(Game().activeList.size(), 3u);
    EXPECT_EQ(Seated(0).character, CharacterType::Pira);
    EXPECT_EQ(Seated(2).character, CharacterType::Ombly);
    EXPECT_FALSE(Game().Entry(CharacterType::Dovo)->active);
    for (std::size_t seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Seated(seat).animCharacter->transform()->position(), Game().PositionsList[seat]);
    EXPECT_NEAR(Seated(0).animCharacter->transform()->eulerAngles().y, 165.0f, 0.01f);
    EXPECT_NEAR(Seated(2).animCharacter->transform()->eulerAngles().y, 195.0f, 0.01f);
    EXPECT_TRUE(Seated(1).animCharacter->gameObject()->activeSelf());
}

TEST_F(EatingTest, WithoutAStationCharacterTheSelectedOneEatsAloneAtItsPlace) {
    Open({CharacterType::Robot}, CharacterType::Frillo);
    ASSERT_EQ(Game().activeList.size(), 1u);
    EXPECT_EQ(Seated(0).character, CharacterType::Frillo);
}

// Five bites of the wanted foods fill Dovo: each owned bite is deducted at the server and every
// bite counts for the item quest; a food the child owns none of shows 1 and is eaten free. Full,
// Dovo reports the game once, and the game leads back to the room 1.5 s later.
TEST_F(EatingTest, BitesOfTheWantedFoodsFillTheCharacterAndTheGameEnds) {
    inventory = R"([{"item_id":"shop-banana","amount":3},{"item_id":"shop-burger","amount":1}])";
    Open();
    EXPECT_EQ(PlateOf("cake").amount, 1);
    testing_support::LogCapture log;
    const std::vector<std::string> bites{"banana", "cake", "banana", "burger", "banana"};
    for (std::size_t bite = 0; bite < bites.size(); ++bite) {
        Wants(0, bites[bite]);
        Feed(bites[bite]);
        ASSERT_TRUE(Await([&] { return HungerOf(CharacterType::Dovo) >= 20.0f * static_cast<float>(bite + 1); }, 200))
            << bites[bite];
    }
    EXPECT_TRUE(Await([] { return Seated(0).isFull; }, 400));
    EXPECT_EQ(Deducted().size(), 4u) << "the cake was free";
    for (const std::string& body : Deducted()) EXPECT_EQ(body.find("shop-cake"), std::string::npos) << body;
    EXPECT_EQ(playroom_game_counts::QuestCount("daily_eating"), 5);
    EXPECT_EQ(Lines(log, "Full"), 1);
    EXPECT_FALSE(log.Contains("LoadScene:ZereZore3V"));
    EXPECT_TRUE(Await([&log] { return log.Contains("LoadScene:ZereZore3V"); }, 200));
}

// A drop on no character, or on a character already full, sends the food back to its plate and
// every character shows its pose: full or hungry. Nothing is eaten.
TEST_F(EatingTest, AFoodDroppedOnNobodyOrOnAFullCharacterGoesBack) {
    Open({CharacterType::Pira, CharacterType::Frillo});
    const engine::Vector3 onPlate = PlateOf("banana").foodObj->transform()->position();
    Wants(0, "banana");
    Seated(1).isFull = true;
    for (const bool onFull : {false, true}) {
        SCOPED_TRACE(onFull ? "on the full character" : "on nobody");
        if (onFull) Feed("banana", 1);
        else Drag("banana", {3.5f, 0.5f, -2.5f});
        EXPECT_EQ(PlateOf("banana").foodObj->transform()->position(), onPlate);
        EXPECT_TRUE(PlateOf("banana").foodObj->GetComponent<EatingGame::DragFood>()->itemObj->activeSelf());
        EXPECT_TRUE(InState(Seated(0), "Hungry_Tap"));
        EXPECT_TRUE(InState(Seated(1), "Full"));
    }
    EXPECT_EQ(HungerOf(CharacterType::Pira), 0.0f);
    EXPECT_EQ(HungerOf(CharacterType::Frillo), 0.0f);
    EXPECT_TRUE(Deducted().empty());
}

// A character at 95 % takes nothing, shows its full pose and is not marked full, so the game
// does not end; one just below takes its bite.
TEST_F(EatingTest, ACharacterAtNinetyFivePercentTakesNothingAndIsNotMarkedFull) {
    Open();
    for (const float hunger : {94.0f, 95.0f}) {
        SCOPED_TRACE(hunger);
        Zerezore3V::CharacterDailyLife::AddNeedPercent(Need::Hunger, hunger - HungerOf(CharacterType::Dovo));
        Wants(0, "banana");
        const std::size_t before = Deducted().size();
        Feed("banana");
        Step(5);
        if (hunger < 95.0f) {
            EXPECT_TRUE(Await([this, before] { return Deducted().size() == before + 1; }, 100));
            ASSERT_TRUE(Await([] { return Seated(0).isFull; }, 300));
            Seated(0).isFull = false;
            continue;
        }
        EXPECT_EQ(Deducted().size(), before);
        EXPECT_EQ(HungerOf(CharacterType::Dovo), 95.0f);
        EXPECT_TRUE(InState(Seated(0), "Full"));
        Wait(2.0f);
        EXPECT_FALSE(Seated(0).isFull);
    }
}

// A character that accepts everything eats a food it did not ask for, and asks for nothing after.
TEST_F(EatingTest, ACharacterThatEatsEverythingTakesAnyFoodAndAsksForNothingNew) {
    const auto eatAll = engine::SceneManager::sceneLoaded().Add([](engine::Scene, engine::LoadSceneMode) {
        if (auto* game = engine::Object::FindObjectOfType<EatingGameManager>(true))
            game->characterList[static_cast<std::size_t>(CharacterType::Dovo)].eatAll = true;
    });
    Open();
    Wants(0, "cake");
    Feed("banana");
    ASSERT_TRUE(Await([] { return HungerOf(CharacterType::Dovo) >= 20.0f; }, 200));
    Wait(3.0f);
    EXPECT_TRUE(Seated(0).foodFavoriteName.empty());
    engine::SceneManager::sceneLoaded().Remove(eatAll);
}

// The wanted foods: while a plate is empty any food of the templates may be asked for, one on no
// plate among them, which the child then has to buy; with every plate full the wish is always
// the food of one of plates 1 to the last. A template of a food the shop does not sell shows it.
class EatingWishTest : public EatingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EatingWishTest, TheWantedFoodIsOnAPlateExactlyWhenNoPlateIsEmpty) {
    const bool allFull = GetParam();
    if (!allFull) foods = {"banana", "burger"};
    const auto extra = engine::SceneManager::sceneLoaded().Add([](engine::Scene, engine::LoadSceneMode) {
        if (auto* game = engine::Object::FindObjectOfType<EatingGameManager>(true))
            game->foodList.push_back({.prefab = {}, .objName = "donut", .objNameChinese = "甜甜圈", .sprite = nullptr});
    });
    Open();
    engine::SceneManager::sceneLoaded().Remove(extra);
    std::set<std::string> wanted;
    for (int ask = 0; ask < 40; ++ask) {
        Seated(0).foodFavoriteName.clear();
        Game().RandomFavoriteFood(Game().activeList);
        ASSERT_TRUE(Await([] { return !Seated(0).foodFavoriteName.empty(); }, 100));
        wanted.insert(Seated(0).foodFavoriteName);
    }
    std::set<std::string> onPlates(foods.begin(), foods.end());
    const bool offTable =
        std::any_of(wanted.begin(), wanted.end(), [&](const std::string& food) { return !onPlates.contains(food); });
    EXPECT_EQ(offTable, !allFull) << ::testing::PrintToString(wanted);
    EXPECT_EQ(wanted.contains("donut"), !allFull);
}

INSTANTIATE_TEST_SUITE_P(PlateEmptyOrAllFull, EatingWishTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AllFull" : "APlateEmpty";
                         });

// Buying a food already on a plate counts that plate up to the child's new count.
TEST_F(EatingTest, ABoughtFoodOnAPlateCountsThatPlateUp) {
    inventory = R"([{"item_id":"shop-banana","amount":2}])";
    Open();
    EXPECT_EQ(PlateOf("banana").amount, 2);
    inventory = R"([{"item_id":"shop-banana","amount":5}])";
    Zerezore3V::ItemServicesCenter::Instance()->userItems.clear();
    Game().StartTask(Game().UpdateFood({"shop-banana", "shop-banana"}));
    ASSERT_TRUE(Await([] { return PlateOf("banana").amount == 5; }, 200));
    EXPECT_EQ(PlateOf("banana").amountText->text(), "5");
    std::size_t bananas = 0;
    for (const auto& plate : Game().plateList) bananas += plate->foodName == "banana" ? 1 : 0;
    EXPECT_EQ(bananas, 1u);
}

// Three characters full: each reports the game once, so the table reports three times, and the
// game goes back to the room only 1.5 s after the last.
TEST_F(EatingTest, ThreeFullCharactersReportThreeTimesAndTheLastEndsTheGame) {
    inventory = R"([{"item_id":"shop-banana","amount":3}])";
    Open({CharacterType::Pira, CharacterType::Frillo, CharacterType::Ombly});
    testing_support::LogCapture log;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = Seated(seat).character;
        Zerezore3V::CharacterDailyLife::AddNeedPercent(Need::Hunger, 80.0f);
    }
    for (std::size_t seat = 0; seat < 3; ++seat) {
        Wants(seat, "banana");
        Feed("banana", seat);
        ASSERT_TRUE(Await([seat] { return Seated(seat).isFull; }, 300)) << seat;
        EXPECT_EQ(Lines(log, "Full"), static_cast<int>(seat) + 1);
        if (seat < 2) {
            EXPECT_FALSE(log.Contains("LoadScene:ZereZore3V"));
        }
    }
    Wait(1.4f);
    EXPECT_FALSE(log.Contains("LoadScene:ZereZore3V"));
    EXPECT_TRUE(Await([&log] { return log.Contains("LoadScene:ZereZore3V"); }, 20));
}

// The last bite of a plate: the turn buttons lock at once; 1.5 s later the food is gone, the plate
// is switched off and the plates behind turn one place forward to close the gap; the buttons
// stay locked until 0.75 s after that. The shop plate's button then opens the food shop, and a
// purchase of the food refills the plate.
TEST_F(EatingTest, AnEmptiedPlateGoesAndTheTableClosesTheGapWithTheButtonsLockedMeanwhile) {
    inventory = R"([{"item_id":"shop-banana","amount":1}])";
    Open();
    Plate* emptied = &PlateOf("banana");
    Plate* behind = &PlateOf("burger");
    const engine::Vector3 front = emptied->transform()->position();
    auto* turn = EatingGame::Rotate::Instance();
    Wants(0, "banana");
    Feed("banana");
    ASSERT_TRUE(Await([emptied] { return emptied->amount == 0; }, 100));
    EXPECT_FALSE(turn->leftBtn->interactable());
    EXPECT_TRUE(turn->blocker->activeSelf());
    const engine::Ref<engine::GameObject> food(PlateOf("burger").foodObj);
    Wait(1.4f);
    EXPECT_TRUE(emptied->GetComponent<engine::MeshRenderer>()->enabled());
    Wait(0.2f);
    EXPECT_FALSE(emptied->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(emptied->GetComponent<engine::BoxCollider>()->enabled());
    Wait(0.5f);
    EXPECT_LT((behind->transform()->position() - front).magnitude(), 0.01f);
    EXPECT_FALSE(turn->leftBtn->interactable());
    Wait(0.2f);
    EXPECT_TRUE(turn->leftBtn->interactable());
    EXPECT_FALSE(turn->blocker->activeSelf());
    EXPECT_TRUE(food);

    // The shop plate turned out of the hiding zone at the back shows its shop button; a press on
    // it opens the playroom's food shop.
    Plate& shopPlate = *Game().plateList.front();
    ASSERT_TRUE(shopPlate.shop->activeSelf());
    const engine::Vector3 button = engine::Camera::main()->WorldToScreenPoint(shopPlate.shop->transform()->position());
    engine::Input::SetMousePosition({button.x, button.y, 0.0f});
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
    ASSERT_NE(PlayRoom::ShopPopUpService::Instance(), nullptr);
    EXPECT_EQ(PlayRoom::ShopPopUpService::Instance()->category, PlayRoom::ShopCategory::Food);

    // Bought again, the food takes the emptied plate, shown again at the first free place.
    inventory = R"([{"item_id":"shop-banana","amount":4}])";
    Zerezore3V::ItemServicesCenter::Instance()->userItems.clear();
    Game().StartTask(Game().UpdateFood({"shop-banana"}));
    ASSERT_TRUE(Await([emptied] { return emptied->isNotEmptyPlate; }, 100));
    EXPECT_EQ(emptied->amount, 4);
    EXPECT_TRUE(emptied->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(emptied->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_LT((emptied->transform()->position() - Game().platePositionsList[2]->position()).magnitude(), 0.01f);
}

// A shop or inventory answer that fails or cannot be read ends the game as a failed request
// does: the dialog, whose OK leads back to the room, not to the sign-in pages.
TEST_F(EatingTest, AFailedOrUnreadableListLeadsBackToTheRoomAfterItsDialog) {
    struct Case {
        const char* name;
        int shop, items;
        const char* inventory;
    };
    for (const Case& c : {Case{"failed shop", 500, 200, "[]"}, Case{"failed inventory", 200, 500, "[]"},
                          Case{"unreadable inventory", 200, 200, "{\"items\":3}"}}) {
        SCOPED_TRACE(c.name);
        Zerezore3V::ItemServicesCenter::Instance()->shopItems.clear();
        Zerezore3V::ItemServicesCenter::Instance()->userItems.clear();
        shopStatus = c.shop;
        inventoryStatus = c.items;
        inventory = c.inventory;
        testing_support::LogCapture log;
        Hungry(CharacterType::Dovo, 0.0f);
        LoadingSceneManager::Instance()->LoadScene(SceneName::EatingGame);
        ASSERT_TRUE(Await([] { return DialogUp(); }, 2000));
        EXPECT_TRUE(Game().activeList.empty());
        TapOk();
        EXPECT_TRUE(Await([&log] { return log.Contains("LoadScene:ZereZore3V"); }, 100));
        EXPECT_FALSE(log.Contains("LoadScene:Onboarding"));
        Step(10);
    }
}

// In school mode the table holds the scene's own foods and amounts, without asking the shop, the
// coin panel is hidden, and a bite deducts nothing but still counts for the item quest.
TEST_F(EatingTest, InSchoolModeTheScenesFoodsAreEatenWithoutTheShop) {
    LocalDataPlayer::ActiveWexa(true);
    Open();
    EXPECT_EQ(PlateOf("banana").amount, 3);
    EXPECT_FALSE(Game().coinPanel->activeSelf());
    Wants(0, "banana");
    Feed("banana");
    ASSERT_TRUE(Await([] { return HungerOf(CharacterType::Dovo) >= 20.0f; }, 200));
    Step(10);
    EXPECT_EQ(PlateOf("banana").amount, 2);
    EXPECT_TRUE(Deducted().empty());
    EXPECT_TRUE(backend_testing::RequestsOn(server, "/api/shop/item").empty());
    EXPECT_EQ(playroom_game_counts::QuestCount("daily_eating"), 1);
    LocalDataPlayer::ActiveWexa(false);
}

} // namespace
