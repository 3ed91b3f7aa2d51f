/*
 * Checks how items in the room glow, switch their colliders and are carried by a character. The
 * bed covers items with reference objects, where a change must reach the whole tree below them.
 * The ball goes through a pick, a put-down and a second pick, and these steps build on each other:
 * the last one expects the ball back at its first place.
 */
#include "playroom/room/InteractableObject3D.h"
#include "tests/playroom/room/RoomScene.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Zerezore3V::InteractableObject3D;

// A bed whose visible part, a frame with a pillow under it, has a renderer and a collider on
// each; the pillow starts inactive.
class InteractableObject3DTest : public room_tests::RoomScene {
protected:
    InteractableObject3DTest() {
        bed = testing_support::MakeObject("Bed")->AddComponent<InteractableObject3D>();
        engine::GameObject* frame = testing_support::MakeObject("Frame", bed->transform());
        engine::GameObject* pillow = testing_support::MakeObject("Pillow", frame->transform());
        for (engine::GameObject* part : {frame, pillow}) {
            // Each part has a material of its own, so a glow that reached only the frame could not
            // show on the pillow as well.
            part->AddComponent<engine::MeshRenderer>()->sharedMaterial(std::make_shared<engine::Material>("Standard"));
            colliders.push_back(part->AddComponent<engine::BoxCollider>());
            renderers.push_back(part->GetComponent<engine::MeshRenderer>());
        }
        pillow->SetActive(false);
        // Only the frame is listed; the pillow has to be found as its child, even though it is
        // inactive.
        bed->referenceObjects.emplace_back(frame);
    }

    InteractableObject3D* bed = nullptr;
    std::vector<engine::BoxCollider*> colliders;
    std::vector<engine::MeshRenderer*> renderers;
};

TEST_F(InteractableObject3DTest, OnlyTheIgnoredTypesAreIgnored) {
    bed->ignoreCharacters = {CharacterType::Zebra};
    EXPECT_TRUE(bed->IsIgnore(*zebra));
    EXPECT_FALSE(bed->IsIgnore(*dovo));
}

TEST_F(InteractableObject3DTest, SelectingGlowsEveryPartAndTheReferenceCollidersSwitchTogether) {
    bed->Selected(true);
    EXPECT_TRUE(bed->Selected());
    // The glow is 0.2 in all four channels, alpha included, while switching it off gives black
    // with an alpha of 1.
    for (engine::MeshRenderer* renderer : renderers)
        EXPECT_EQ(renderer->sharedMaterial()->GetColor("_EmissionColor"), (engine::Color{0.2f, 0.2f, 0.2f, 0.2f}));
    bed->Selected(false);
    for (engine::MeshRenderer* renderer : renderers)
        EXPECT_EQ(renderer->sharedMaterial()->GetColor("_EmissionColor"), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));

    bed->EnableReferencesCollider(false);
    for (engine::BoxCollider* collider : colliders) EXPECT_FALSE(collider->enabled());
    bed->EnableReferencesCollider(true);
    for (engine::BoxCollider* collider : colliders) EXPECT_TRUE(collider->enabled());
}

// A ball held in the hand "HandR" under Dovo's arm: found ignoring case, carried without
// gravity or collisions, and back where it lay when put down; Zebra has no hand, so its pick
// leaves the ball in place, picked, with no key.
TEST_F(InteractableObject3DTest, APickedItemIsCarriedInTheHandAndPutBackWhereItLay) {
    engine::GameObject* arm = testing_support::MakeObject("Arm", dovo->transform());
    // The hand is a grandchild of the character, so a search of its direct children would miss it.
    engine::GameObject* hand = testing_support::MakeObject("HandR", arm->transform());
    engine::GameObject* ballObject = testing_support::MakeObject("Ball");
    const engine::Vector3 lying{1.0f, 0.3f, 2.0f};
    ballObject->transform()->position(lying);
    auto* collider = ballObject->AddComponent<engine::BoxCollider>();
    auto* body = ballObject->AddComponent<engine::Rigidbody>();
    auto* ball = ballObject->AddComponent<Zerezore3V::PickableItem3D>();
    ball->targetElement = "handr";
    ball->animationKey = "ball";

    EXPECT_EQ(ball->Pick(*dovo), "ball");
    EXPECT_TRUE(ball->IsPicked());
    EXPECT_EQ(ballObject->transform()->parent(), hand->transform());
    // A local position of zero puts the ball exactly on the hand, wherever it lay in the room.
    EXPECT_EQ(ballObject->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(collider->enabled());

    EXPECT_EQ(ball->Unpick(*dovo), engine::Vector3::zero());
    EXPECT_FALSE(ball->IsPicked());
    EXPECT_EQ(ballObject->transform()->parent(), nullptr);
    EXPECT_EQ(ballObject->transform()->position(), lying);
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(collider->enabled());

    // The empty key is what tells a caller that no hand was found: IsPicked turns true all the
    // same, while the ball's place and collider stay as they were.
    EXPECT_EQ(ball->Pick(*zebra), "");
    EXPECT_TRUE(ball->IsPicked());
    EXPECT_EQ(ballObject->transform()->position(), lying);
    EXPECT_TRUE(collider->enabled());
}

} // namespace
