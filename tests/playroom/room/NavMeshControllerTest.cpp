#include "playroom/room/NavMeshController.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/UnpickableItem3D.h"
#include "tests/playroom/room/BuiltRoom.h"

#include "engine/app/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <string>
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

    // The room's fixture of that name.
    static Zerezore3V::UnpickableItem3D* Fixture(const std::string& name) {
        for (const auto& fixture : Zerezore3V::Environment3D::Instance()->environmentItems)
            if (fixture && fixture->gameObject()->name() == name) return fixture->unpickableItem.get();
        return nullptr;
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
    EXPECT_NE(nav->state(), State::Move) << "a tap on the character itself";
    EXPECT_TRUE(told.empty() || told.front() != State::Move);
    told.clear();
    Tap({1.5f, 0.0f, -2.5f});
    EXPECT_EQ(nav->state(), State::Move);
    EXPECT_EQ(told.front(), State::Move);
    EXPECT_EQ(dovoNav->state(), State::Idle);
    ASSERT_TRUE(RunUntil([this] { return nav->IsReach(); }, 600));
    EXPECT_NEAR(pira->transform()->position().x, 1.5f, 0.1f);
    EXPECT_NEAR(pira->transform()->position().z, -2.5f, 0.1f);
}

// Pira with its Energy need active (its needs kept from changing it) taps the bed: it walks to
// the bed's station and, there, uses the bed. A second tap on the bed, now its walk's target,
// falls through to a walk to the ground point under it.
TEST_F(NavMeshControllerTest, ATapOnAFixtureWalksToItsStationAndUsesIt) {
    using Need = Zerezore3V::CharacterDailyLife::NeedType;
    pira->dailyLife->enabled(false);
    pira->activeNeedData.emplace().type = Need::Energy;
    auto* bed = Fixture("Bed");
    ASSERT_NE(bed, nullptr);
    const Vector3 station = bed->WaitPosition();
    const Vector3 onTheBed{4.6f, 0.6f, 1.0f};
    Tap(onTheBed);
    EXPECT_EQ(nav->state(), State::Move);
    EXPECT_EQ(nav->targetObject.get(), bed);
    EXPECT_NEAR(nav->targetPosition.x, station.x, 0.05f);

    Tap(onTheBed);
    EXPECT_EQ(nav->targetObject.get(), nullptr) << "the bed is the target already: a ground walk";
    EXPECT_GT(nav->targetPosition.x, station.x + 0.1f);

    ASSERT_TRUE(nav->MoveToNeedItem(Need::Energy));
    EXPECT_EQ(nav->targetObject.get(), bed);
    ASSERT_TRUE(RunUntil([this] { return nav->IsReach(); }, 800));
    EXPECT_EQ(nav->state(), State::Idle);
    EXPECT_EQ(nav->targetObject.get(), nullptr);
    EXPECT_TRUE(pira->isInteraction());
    EXPECT_EQ(bed->stations[0].character.get(), pira);
    EXPECT_NE(bed->ProgressionOf(*pira), nullptr);
}

// Arrived at an item of another need, the character refuses it and the walk ends in a stop;
// the nearest fixture is walked to only when it serves the active need.
TEST_F(NavMeshControllerTest, AWalkToAnItemOfAnotherNeedEndsWithoutTakingIt) {
    using Need = Zerezore3V::CharacterDailyLife::NeedType;
    pira->dailyLife->enabled(false);
    pira->activeNeedData.emplace().type = Need::Hunger;
    auto* bath = Fixture("Bath");
    ASSERT_NE(bath, nullptr);
    pira->transform()->position({2.5f, 0.0f, -2.5f});
    EXPECT_FALSE(nav->MoveToNearItem()) << "the bath is nearest and serves Hygiene";
    ASSERT_TRUE(nav->MoveToUnpickItem(bath));
    ASSERT_TRUE(RunUntil([this] { return nav->state() != State::Move; }, 800));
    EXPECT_EQ(nav->state(), State::Stop);
    EXPECT_FALSE(pira->isInteraction());
    EXPECT_FALSE(bath->IsPicked());

    ASSERT_TRUE(RunUntil([this] { return nav->state() == State::Idle; }, 400));
    EXPECT_TRUE(pira->IsNormalMode()) << "the walk over";
    pira->activeNeedData->type = Need::Hygiene;
    pira->transform()->position({2.5f, 0.0f, -1.5f});
    EXPECT_TRUE(nav->MoveToNearItem());
    EXPECT_EQ(nav->targetObject.get(), bath);
}

} // namespace
