// The path games' characters and board pieces on their own: the vehicles'
// idle timers and animations, the direction hints beside the vehicle and
// the sprites sorted by height.
#include "games/maze/arrow_path/SequenceGameScene.h"
#include "games/maze/arrow_path/SpDecorations.h"
#include "games/maze/arrow_path/SpPlayers.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace {

using namespace ArrowPath;

class SequencePiecesTest : public testing_support::EngineFixture {
protected:
    SequencePiecesTest() { SequenceGameScene::RegisterTemplates(); }

    static engine::GameObject* Make(const std::string& piece) {
        engine::GameObject* made = engine::Object::Instantiate(engine::ObjectTemplate::Find("SequenceGame/" + piece));
        made->SetActive(true);
        return made;
    }
    static bool Playing(const engine::Animator& animator, const char* state) {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    void Wait(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }
};

// Dovo idles now and then; a crash plays to its end before the idle comes back.
TEST_F(SequencePiecesTest, ACrashPlaysToItsEndBeforeTheIdleComesBack) {
    engine::GameObject* dovo = Make("Dovo");
    auto* vehicle = dovo->GetComponent<SpPlayerVehicle>();
    Step();
    ASSERT_TRUE(vehicle->anim);
    // The first idle comes within 1 to 4 s, the next within 4 to 7 s of it.
    ASSERT_TRUE(RunUntil([&] { return Playing(*vehicle->anim, "DovoIDle"); }, static_cast<int>(4.1f / kDefaultDt)));
    vehicle->CrashAnim();
    Step();
    EXPECT_TRUE(vehicle->isPlayAnimation);
    for (int i = 0; i < static_cast<int>(0.7f / kDefaultDt); ++i) {
        Step();
        ASSERT_TRUE(Playing(*vehicle->anim, "DovoCrash")) << "the idle does not cut the crash short";
    }
    Wait(0.2f);
    EXPECT_FALSE(vehicle->isPlayAnimation) << "the crash's end clears the flag";
    EXPECT_TRUE(RunUntil([&] { return Playing(*vehicle->anim, "DovoIDle"); }, static_cast<int>(7.1f / kDefaultDt)));
    EXPECT_TRUE(vehicle->IsInvoking(RepeatingTimer::kCall)) << "the timer re-arms itself";
    engine::Object::Destroy(dovo);
    Step();
    Wait(8.0f);
}

// Frillo's motorbike answers by triggers and has no idle timer.
TEST_F(SequencePiecesTest, FrilloHasNoIdleTimer) {
    engine::GameObject* frillo = Make("Frillo");
    auto* vehicle = frillo->GetComponent<SpPlayerVehicle>();
    Step();
    EXPECT_FALSE(vehicle->IsInvoking(RepeatingTimer::kCall));
    vehicle->CrashAnim();
    Step();
    EXPECT_FALSE(vehicle->isPlayAnimation);
    EXPECT_TRUE(Playing(*vehicle->anim, "FrilloCrash")) << "the trigger MotorCrash";
}

// The hint beside the vehicle hides while its probe lies on an obstacle and comes back when it leaves.
TEST_F(SequencePiecesTest, TheDirectionHintHidesOverAnObstacle) {
    engine::GameObject* dovo = Make("Dovo");
    engine::GameObject* rock = Make("tree");
    rock->transform()->position({5.0f, 5.0f, 0.0f});
    Step(3);
    engine::Transform* probe = dovo->transform()->Find("CheckMoveRight");
    ASSERT_TRUE(probe);
    const auto& hint = *probe->GetComponent<CheckMoveProbe>()->hint;
    EXPECT_TRUE(hint.activeSelf());
    rock->transform()->position({1.0f, 0.0f, 0.0f});
    Step(3);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(dovo->transform()->Find("CheckMoveLeft")->GetComponent<CheckMoveProbe>()->hint->activeSelf());
    rock->transform()->position({5.0f, 5.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(hint.activeSelf());
}

// The board's pieces sort by their height, the vehicle's picture just in front of its own height.
TEST_F(SequencePiecesTest, PiecesSortByTheirHeight) {
    engine::GameObject* rock = Make("tree");
    rock->transform()->position({0.0f, 1.234f, 0.0f});
    engine::GameObject* dovo = Make("Dovo");
    dovo->transform()->position({0.0f, -0.5f, 0.0f});
    Step(2);
    EXPECT_EQ(rock->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -123);
    EXPECT_EQ(dovo->GetComponent<DynamicYSort>()->_baseSortingOrder, 50);
    EXPECT_EQ(dovo->transform()->Find("Body")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 51);
    dovo->transform()->position({0.0f, 2.0f, 0.0f});
    Step();
    EXPECT_EQ(dovo->GetComponent<DynamicYSort>()->_baseSortingOrder, -200) << "every frame";
}

} // namespace
