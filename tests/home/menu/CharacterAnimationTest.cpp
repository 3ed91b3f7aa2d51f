/*
 * Sends animation events by name to the menu guide's receiver component and checks that each is
 * accepted. It then repeats the idle-end event to check the animator parameters it writes.
 */
#include "home/menu/CharacterControl.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using testing_support::EngineFixture;

// Every animation event of the guide's clips has its receiver; the end of an idle
// animation picks the idle again with one of seven evenly spaced blends.
TEST_F(EngineFixture, TheGuidesAnimationEventsReachTheirReceivers) {
    engine::GameObject* model = engine::GameObject::Create("Dovo");
    auto* animator = model->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The idle-end receiver writes both parameters, so the controller has to declare them under
    // exactly these names and types.
    controller->parameters = {{"idle", engine::AnimatorControllerParameterType::Bool},
                              {"Blend01", engine::AnimatorControllerParameterType::Float}};
    controller->layers.push_back({"Base", "", {{"Idle", "", 1.0f, {}}}, {}});
    animator->runtimeAnimatorController(controller);
    auto* guide = model->AddComponent<MenuFancy::CharacterAnimation>();
    guide->anim = animator;
    for (const char* name : {"AnimationEvent", "OnAnimationSFX", "OnIdleStart", "OnIdleEnd", "OnAnimationSpawnObject",
                             "OnAnimationSpawnObjectEnd", "OnResetCenter", "OnTtsSpeakOut", "OnLocalizeMixSound",
                             "OnResetTransform", "OnInteractionLoopEnd", "OnRandomSFX"})
        EXPECT_TRUE(guide->ReceiveAnimationEvent({0.0f, name, {}})) << name;
    // The blend is drawn anew on each event, so one pass could miss a bad value; twenty passes
    // cover more of the range.
    for (int draw = 0; draw < 20; ++draw) {
        // Cleared first, so a true value afterwards can come only from the event.
        animator->SetBool("idle", false);
        guide->ReceiveAnimationEvent({0.0f, "OnIdleEnd", {}});
        EXPECT_TRUE(animator->GetBool("idle"));
        // Seven blends lie 1/6 apart from 0 to 1, so a blend of 0.5 times 6 gives step 3; a value
        // between two blends would not give a whole number.
        const float steps = animator->GetFloat("Blend01") * (MenuFancy::CharacterAnimation::kIdleBlends - 1);
        EXPECT_NEAR(steps, std::round(steps), 1e-4f);
        EXPECT_GE(steps, 0.0f);
        EXPECT_LE(steps, MenuFancy::CharacterAnimation::kIdleBlends - 1.0f);
    }
}

} // namespace
