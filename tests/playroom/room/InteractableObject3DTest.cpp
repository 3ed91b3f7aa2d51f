#include "playroom/room/InteractableObject3D.h"
#include "tests/playroom/room/RoomScene.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"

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
            part->AddComponent<engine::MeshRenderer>()->sharedMaterial(std::make_shared<engine::Material>("Standard"));
            colliders.push_back(part->AddComponent<engine::BoxCollider>());
            renderers.push_back(part->GetComponent<engine::MeshRenderer>());
        }
        pillow->SetActive(false);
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

} // namespace
