/*
 * Checks the passage from the playroom to the classroom, by a tap and on foot. One test follows
 * the static warp id from the tap through a scene load to the arrival, after which it is empty.
 * The other counts loads by the messages in the captured log.
 */
#include "playroom/room/PlayroomRoom.h"
#include "playroom/room/WarpAnimation.h"
#include "playroom/room/Zerezore3VWarp.h"
#include "tests/playroom/room/BuiltRoom.h"

#include "tests/support/LogCapture.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::Vector3;
using Zerezore3V::Zerezore3VWarp;

// The room's warp to the classroom: its mat at the back wall (x 0.4..1.2, z 4.3..5) and the
// classroom's warp back, whose arrival station stands at (0.8, 0, 3).
class WarpTest : public room_tests::BuiltRoom {
protected:
    Zerezore3V::WarpAnimation* Passage() const {
        return engine::GameObject::Find("Warp")->GetComponent<Zerezore3V::WarpAnimation>();
    }
    std::size_t Loads() const {
        // The count rests on the wording WarpAnimation logs, so the text below must change
        // together with it.
        const auto entries = log.Entries();
        return std::ranges::count_if(entries, [](const engine::LogEntry& entry) {
            return entry.message.find("[WarpAnimation] loads") != std::string::npos;
        });
    }

    testing_support::LogCapture log;
};

TEST_F(WarpTest, ATapOnTheMatTakesTheWarpAndTheIdOutlivesTheLoadUntilTheArrival) {
    // The point lies inside the mat, at x 0.8 of 0.4..1.2 and z 4.6 of 4.3..5.
    PointAt({0.8f, 0.0f, 4.6f});
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(Zerezore3VWarp::WarpActiveId, "ClassRoom");
    EXPECT_EQ(Zerezore3VWarp::ActiveTarget(), SceneName::Zerezore3VClassRoom);

    // The scenes must be registered before LoadScene can find the classroom by name.
    Zerezore3V::PlayroomRoom::RegisterScenes(
        [](std::string name, engine::SceneManager::SceneBuilder build) {
            engine::SceneManager::RegisterScene(name, std::move(build));
        },
        nullptr);
    engine::SceneManager::LoadScene("Zerezore3VClassRoom");
    Step(5);
    // Read from the controller after the load, not from the fixture's pointers, which belong to
    // the scene before it.
    Zerezore3V::CharacterBehaviour* arrived = Zerezore3V::GameController::Instance()->SelectedCharacter();
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->gameObject()->name(), "Pira") << "the selected one came along";
    EXPECT_NEAR(arrived->transform()->position().x, 0.8f, 1e-3f);
    EXPECT_NEAR(arrived->transform()->position().z, 3.0f, 1e-3f);
    EXPECT_TRUE(Zerezore3VWarp::WarpActiveId.empty());
}

// Walking into the zone and out again before the load schedules one load, not two.
TEST_F(WarpTest, InAndOutOfTheZoneBeforeTheLoadLoadsOnce) {
    Zerezore3V::WarpAnimation* passage = Passage();
    passage->anim = nullptr; // no passage animation: the load follows at once
    pira->transform()->position({0.8f, 0.0f, 4.4f});
    Step();
    EXPECT_TRUE(passage->isZone);
    pira->transform()->position({0.8f, 0.0f, 3.0f});
    Step();
    EXPECT_FALSE(passage->isZone);
    // More frames give a second load time to show up in the log before the count.
    Step(3);
    EXPECT_EQ(Loads(), 1u);
    EXPECT_TRUE(passage->IsLoadScheduled());
}

} // namespace
