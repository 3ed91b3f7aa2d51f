#include "playroom/room/RandomCoinManager.h"
#include "playroom/room/RandomCoinTemplate.h"
#include "playroom/room/TextCoinPopup.h"

#include "foundation/files/Services.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/components/TextMesh.h"
#include "engine/text/Clock.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace room_tests {
namespace {

// The room's coins as its template makes them, Dovo selected at the middle of the floor (away
// from every spot), a counter showing 4 and a fixed day; the pick-up distance is 1 so that
// distances along one axis come out exact.
class RandomCoinTest : public RoomScene {
protected:
    RandomCoinTest() {
        engine::Random::SeedAll(11);
        engine::Clock::Set(engine::DateTime(2026, 3, 9, 10, 0, 0), {});
        controller->SelectedCharacter(dovo);
        counter = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
        counter->text("4");
    }
    ~RandomCoinTest() override { engine::Clock::Reset(); }

    // Builds the room's coins and runs their first frame (the manager's start and its saves).
    void Enter(int coins = 3) {
        RandomCoinTemplate::Build(counter);
        manager = engine::GameObject::Find("RandomCoinManager")->GetComponent<RandomCoinManager>();
        manager->Length(1.0f);
        manager->itemsAmount = coins;
        Step();
    }
    // Leaves the room (the manager ends and writes what is left) and comes back.
    void Reenter() {
        engine::Object::Destroy(manager->gameObject());
        Step();
        Enter();
    }
    // The spot numbers showing a coin, in child order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < manager->transform()->childCount(); ++i) {
            auto* spot = manager->transform()->GetChild(i);
            if (spot->GetComponent<ItemCoin>() && spot->gameObject()->activeSelf() &&
                spot->Find("Coin")->gameObject()->activeSelf())
                shown.push_back(i);
        }
        return shown;
    }
    engine::Transform* Spot(int number) const { return manager->transform()->GetChild(number); }
    // Puts Dovo at the coin of a spot shifted along x, and runs a frame.
    void StandBy(int number, float dx) {
        dovo->transform()->position(Spot(number)->position() + engine::Vector3{dx, 0.0f, 0.0f});
        Step();
    }
    template <typename T>
    std::optional<T> OnDisk(const std::string& file) const {
        const auto path = Quor::Services::ResolvePath(RandomCoinManager::kFolder, file + ".json");
        std::ifstream in(*path);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        auto read = engine::JsonUtility::FromJson<T>(text.str());
        return read ? std::optional<T>(*read) : std::nullopt;
    }
    std::vector<int> SavedSpots() const {
        const auto saved = OnDisk<ActiveIndex>(RandomCoinManager::kActiveFile);
        if (!saved) return {-1};
        std::vector<int> spots(saved->active_index.begin(), saved->active_index.end());
        std::sort(spots.begin(), spots.end());
        return spots;
    }
    int Copies(const std::string& name) const {
        int copies = 0;
        for (int i = 0; i < manager->transform()->childCount(); ++i)
            copies += manager->transform()->GetChild(i)->name() == name + "(Clone)";
        return copies;
    }

    engine::Text* counter = nullptr;
    RandomCoinManager* manager = nullptr;
};

TEST_F(RandomCoinTest, AFirstStartShowsThreeOfTheFiveSpotsAndRecordsTheDayAndTheSet) {
    Enter();
    const std::vector<int> shown = Shown();
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(SavedSpots(), shown);
    const auto day = OnDisk<DateData>(RandomCoinManager::kCheckInFile);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->checkIn, engine::DateTime(2026, 3, 9).ToString("G"));
    EXPECT_TRUE(day->isPlay);
    EXPECT_EQ(counter->text(), "4");
}

TEST_F(RandomCoinTest, ACoinIsTakenWithinTheDistanceInclusiveOnceWithItsEffects) {
    Enter();
    const int spot = Shown().front();
    StandBy(spot, 1.0f + 1.0f / 64.0f);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(counter->text(), "4");

    StandBy(spot, 1.0f);
    EXPECT_EQ(Shown().size(), 2u);
    const std::vector<int> left = Shown();
    EXPECT_EQ(std::count(left.begin(), left.end(), spot), 0);
    EXPECT_EQ(counter->text(), "5");
    EXPECT_EQ(Copies("CoinSmoke"), 1);
    EXPECT_EQ(Copies("CoinPopup"), 1);
    // Standing on: the coin is not taken again.
    StandBy(spot, 0.0f);
    EXPECT_EQ(counter->text(), "5");
    EXPECT_EQ(Copies("CoinPopup"), 1);
    // The taken coin is off the saved set at once, without the room being left.
    EXPECT_EQ(SavedSpots(), Shown());
}

TEST_F(RandomCoinTest, TheSameDayBringsBackTheCoinsLeftAndNoneWhenAllAreTaken) {
    Enter();
    std::vector<int> left = Shown();
    StandBy(left.front(), 0.0f);
    left.erase(left.begin());
    Reenter();
    EXPECT_EQ(Shown(), left);

    for (int spot : left) StandBy(spot, 0.0f);
    EXPECT_EQ(counter->text(), "7");
    Reenter();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(SavedSpots().empty());
}

TEST_F(RandomCoinTest, TheNextDayBringsANewSetWhateverWasLeft) {
    Enter();
    StandBy(Shown().front(), 0.0f);
    dovo->transform()->position({0.0f, 0.0f, 0.0f});
    engine::Clock::Set(engine::DateTime(2026, 3, 10, 0, 0, 1), {});
    Reenter();
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(SavedSpots(), Shown());
    EXPECT_EQ(OnDisk<DateData>(RandomCoinManager::kCheckInFile)->checkIn, engine::DateTime(2026, 3, 10).ToString("G"));
}

TEST_F(RandomCoinTest, AMissingSetRestoresNoCoinAndMoreCoinsThanSpotsFillEverySpot) {
    Enter(7);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    engine::Object::Destroy(manager->gameObject());
    Step();
    Quor::Services::DeleteJson(RandomCoinManager::kActiveFile, RandomCoinManager::kFolder);
    Enter();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RandomCoinTest, ThePopupRisesSevenUnitsInThreeQuartersOfASecondThenHidesWhereItStarted) {
    Enter();
    const int spot = Shown().front();
    StandBy(spot, 0.0f);
    engine::GameObject* popup = nullptr;
    for (int i = 0; i < manager->transform()->childCount(); ++i)
        if (manager->transform()->GetChild(i)->name() == "CoinPopup(Clone)")
            popup = manager->transform()->GetChild(i)->gameObject();
    ASSERT_NE(popup, nullptr);
    const engine::Vector3 from = Spot(spot)->Find("Coin")->position();
    EXPECT_LT(engine::Vector3::Distance(popup->transform()->position(), from), 0.2f);
    // 0.74 s of rising after the frame it showed: still up, nearly at the top; the tween's
    // last frames later, hidden back at the start.
    Step(37);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_GT(popup->transform()->position().y, from.y + 6.8f);
    Step(3);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_LT(engine::Vector3::Distance(popup->transform()->position(), from), 1e-4f);
}

} // namespace
} // namespace room_tests
