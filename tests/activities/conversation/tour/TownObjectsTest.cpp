/*
 * Drives the town's scene components frame by frame with chosen step lengths: taps on objects that
 * start a character's script, the camera's smoothed follow, and the smoke puffs. Each test builds
 * the few objects it needs by hand, sets the components' fields directly and then steps the
 * engine, so the results depend on simulated time and not on the clock.
 */
#include "activities/conversation/tour/ActivityController.h"
#include "activities/conversation/tour/ActivityObject.h"
#include "activities/conversation/tour/CameraFollow.h"
#include "activities/conversation/tour/SmokeGenerator.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/app/Input.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class TownObjectsTest : public testing_support::EngineFixture {};

TEST_F(TownObjectsTest, APressAndReleaseOnAnObjectIsAClickOnlyWhenQuick) {
    GameObject* camera = testing_support::MakeObject("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position({0.0f, 0.0f, -10.0f});
    camera->AddComponent<engine::Camera>();
    testing_support::MakeObject("Taps")->AddComponent<ActivityController>();
    GameObject* shop = testing_support::MakeObject("Shop");
    shop->AddComponent<engine::BoxCollider>()->size({2.0f, 2.0f, 2.0f});
    auto* npc = testing_support::MakeObject("Pira")->AddComponent<NpcController>();
    ScriptPath step;
    step.title = "wait";
    // The long delay keeps the script running, so that IsRunningScript can still be seen as true
    // after the tap.
    step.delay = 5.0f;
    npc->_scripts = {step};
    auto* object = shop->AddComponent<ActivityObject>();
    object->_scripts = {"wait"};
    object->_controledNpc = npc;
    Step();
    const engine::Vector3 centre = camera->GetComponent<engine::Camera>()->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    engine::Input::SetMousePosition(centre);
    const auto press = [&](float held) {
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        // The frame that sees the release lasts as long as the press was held, which is how the
        // hold time reaches the controller.
        Step(1, held);
    };
    // The slow press has to come first: once a quick one has started the script, a check for false
    // would fail.
    press(0.15f);
    EXPECT_FALSE(npc->IsRunningScript());
    press(0.05f);
    EXPECT_TRUE(npc->IsRunningScript());
}

TEST_F(TownObjectsTest, TheCameraFollowsTheTargetAlongXOnly) {
    GameObject* target = testing_support::MakeObject("Pira");
    // The target differs from the camera on all three axes, so an unwanted move along y or z would
    // show.
    target->transform()->position({10.0f, 5.0f, 5.0f});
    GameObject* camera = testing_support::MakeObject("Camera");
    camera->transform()->position({0.0f, 3.0f, -10.0f});
    auto* follow = camera->AddComponent<CameraFollow>();
    follow->_target = target->transform();
    follow->_smoothTime = 0.3f;
    Step(10);
    const float early = camera->transform()->position().x;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 10.0f);
    Step(300);
    EXPECT_NEAR(camera->transform()->position().x, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 3.0f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.0f);
}

TEST_F(TownObjectsTest, SmokePuffsComeAtTheirPaceAndGoAfterTheirLife) {
    const engine::ObjectTemplate puff("Puff", [] { return GameObject::Create("Puff"); });
    GameObject* chimney = testing_support::MakeObject("Chimney");
    auto* smoke = chimney->AddComponent<SmokeGenerator>();
    smoke->_tempImage = puff;
    smoke->_templateParent = chimney->transform();
    // Both times sit just under a multiple of the 0.02 s step, so rounding in the summed time does
    // not decide which frame a puff comes or goes in.
    smoke->LifeTime = 0.49f;
    smoke->Duration = 0.19f;
    smoke->Generate(true);
    EXPECT_EQ(smoke->PuffCount(), 1u);
    Step(10, 0.02f); // 0.2 s: one more
    EXPECT_EQ(smoke->PuffCount(), 2u);
    Step(20, 0.02f); // 0.6 s: the first is gone
    // Four puffs have been made by now, at about 0, 0.2, 0.4 and 0.6 s, and the first outlived its
    // 0.49 s, which leaves three.
    EXPECT_EQ(smoke->PuffCount(), 3u);
    smoke->Generate(false);
    // Stopping removes the living puffs at once instead of letting them run out, and the later
    // steps show that no new one follows.
    EXPECT_EQ(smoke->PuffCount(), 0u);
    Step(20);
    EXPECT_EQ(smoke->PuffCount(), 0u);
}

} // namespace
