#include "playroom/room/NavMeshController.h"
#include "tests/playroom/room/BuiltRoom.h"

#include "engine/app/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using Zerezore3V::NavMeshController;
using State = NavMeshController::State;

// The built room's characters on its walkable area; what Pira's controller tells is recorded.
class NavMeshControllerTest : public room_tests::BuiltRoom {
protected:
    NavMeshControllerTest() {
        nav = pira->GetComponent<NavMeshController>();
        nav->OnAgentMove.Add(pira, [this](State state, bool) { told.push_back(state); });
    }
    void Tap(Vector3 world) {
        PointAt(world);
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step();
    }

    NavMeshController* nav = nullptr;
    std::vector<State> told;
};

TEST_F(NavMeshControllerTest, AWalkStartsOnlyBeyondTheReachAndTellsItsStart) {
    const Vector3 at = pira->transform()->position();
    EXPECT_FALSE(nav->MoveTo(at + Vector3{0.05f, 0.0f, 0.0f}, true)) << "within 0.08";
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(nav->state(), State::Idle);
    EXPECT_TRUE(nav->MoveTo(at + Vector3{0.1f, 0.0f, 0.0f}, true));
    EXPECT_EQ(told, std::vector<State>{State::Move});
    EXPECT_EQ(nav->state(), State::Move);
    EXPECT_FALSE(nav->IsReach());
}

// A walk ends in a stop, a turn to the camera and rest; the turn of a character already facing
// −z completes at once.
TEST_F(NavMeshControllerTest, AWalkEndsFacingTheCamera) {
    ASSERT_TRUE(nav->WalkTo(pira->transform()->position() + Vector3{-2.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(RunUntil([this] { return nav->state() == State::Idle; }, 600));
    EXPECT_NEAR(pira->transform()->position().x, 0.5f, 0.1f);
    EXPECT_EQ(told.back(), State::Turn);
    EXPECT_LE(std::fabs(engine::Quaternion::Dot(pira->transform()->rotation(), engine::Quaternion::Euler(0, 0, -1))),
              NavMeshController::FacingDot);

    told.clear();
    nav->TurnToCamera();
    Step();
    EXPECT_EQ(nav->state(), State::Idle);
    EXPECT_EQ(told, std::vector<State>{State::Turn});
}

// Of the stops, about one in five pauses three seconds before the turn, and tells the stop
// only then.
TEST_F(NavMeshControllerTest, OneStopInFivePausesThreeSecondsAndOnlyThatOneIsTold) {
    engine::Random::InitState(3);
    int pauses = 0;
    for (int i = 0; i < 40; ++i) {
        told.clear();
        nav->state(State::Stop);
        Step();
        const bool paused = nav->waitingTime > 2.9f;
        EXPECT_EQ(nav->state(), State::Turn);
        EXPECT_EQ(!told.empty() && told.front() == State::Stop, paused) << i;
        pauses += paused ? 1 : 0;
        nav->state(State::Idle);
    }
    EXPECT_GT(pauses, 2);
    EXPECT_LT(pauses, 16);
}

// A tap on the floor walks the selected character only; a tap on a character walks nobody.
TEST_F(NavMeshControllerTest, ATapOnTheFloorWalksOnlyTheSelectedCharacter) {
    auto* dovoNav = dovo->GetComponent<NavMeshController>();
    Tap(pira->transform()->position() + Vector3{0.0f, 0.5f, 0.0f});
    EXPECT_EQ(nav->state(), State::Idle) << "a tap on the character itself";
    Tap({1.5f, 0.0f, -2.5f});
    EXPECT_EQ(nav->state(), State::Move);
    EXPECT_EQ(told.front(), State::Move);
    EXPECT_EQ(dovoNav->state(), State::Idle);
    ASSERT_TRUE(RunUntil([this] { return nav->IsReach(); }, 600));
    EXPECT_NEAR(pira->transform()->position().x, 1.5f, 0.1f);
    EXPECT_NEAR(pira->transform()->position().z, -2.5f, 0.1f);
}

} // namespace
