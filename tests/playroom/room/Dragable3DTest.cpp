#include "playroom/room/Dragable3D.h"
#include "tests/playroom/room/RoomScene.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class CountingDragable : public Zerezore3V::Dragable3D {
public:
    int clicks = 0;
    void OnMouseClick() override { ++clicks; }
};

// A unit box standing at (−2, 0.5, 0) on a layer of its own.
class Dragable3DTest : public room_tests::RoomScene {
protected:
    static constexpr int kItems = 3;

    Dragable3DTest() {
        camera->gameObject()->tag("MainCamera");
        box = testing_support::MakeObject("Box");
        box->layer(kItems);
        box->transform()->position({-2.0f, 0.5f, 0.0f});
        box->AddComponent<engine::BoxCollider>();
        item = box->AddComponent<CountingDragable>();
        Step();
    }

    // The ground point under a screen point, the pointer moved there over a frame.
    Vector3 GroundUnder(engine::Vector2 at) {
        MoveTo(at);
        Vector3 ground;
        EXPECT_TRUE(room->TryGroundPosition(ground));
        return ground;
    }

    engine::GameObject* box = nullptr;
    CountingDragable* item = nullptr;
};

TEST_F(Dragable3DTest, OnlyAPressOfAtMostATenthOfASecondIsATap) {
    struct Case {
        int heldFrames;
        int clicks;
    };
    const engine::Vector2 centre = ScreenOf(box->transform()->position());
    // Frames of 20 ms: the release comes one frame after the last held one.
    for (const Case& c : {Case{3, 1}, Case{4, 1}, Case{5, 0}, Case{52, 0}}) {
        item->clicks = 0;
        Press(centre);
        Step(c.heldFrames);
        Release();
        EXPECT_EQ(item->clicks, c.clicks) << (c.heldFrames + 1) * 20 << " ms";
        EXPECT_FALSE(item->IsDragging());
    }
}

// Grabbed 0.3 right of its centre on its top and dragged about 2 along x: the drag position is
// the press position moved as the ground point under the finger moved (the room may pan on the
// first step, before the box is the dragged object), at the ground's height; the camera
// controller holds the box as the dragged object until the release.
TEST_F(Dragable3DTest, TheGrabPointStaysUnderTheFingerAtTheGroundsHeight) {
    const Vector3 start = box->transform()->position();
    const engine::Vector2 grab = ScreenOf(start + Vector3{0.3f, 0.5f, 0.0f});
    const Vector3 ground = GroundUnder(grab);
    const engine::Vector2 target = ScreenOf(ground + Vector3{2.0f, 0.0f, 0.0f});
    Press(grab);
    MoveTo(target);
    MoveTo(target);
    EXPECT_TRUE(item->IsDragging());
    const Vector3 moved = GroundUnder(target) - ground;
    EXPECT_GT(moved.x, 1.0f);
    EXPECT_NEAR(item->DragPosition().x, start.x + moved.x, 1e-3f);
    EXPECT_NEAR(item->DragPosition().z, start.z + moved.z, 1e-3f);
    EXPECT_NEAR(item->DragPosition().y, ground.y, 1e-4f);
    EXPECT_EQ(controller->DraggingObject(), box);
    EXPECT_EQ(box->transform()->position(), start) << "the base never moves it";
    Release();
    EXPECT_EQ(controller->DraggingObject(), nullptr);
    EXPECT_FALSE(item->IsDragging());
}

} // namespace
