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
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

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
    float HungerOf(CharacterType type) const {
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

} // namespace
