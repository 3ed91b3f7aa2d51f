#include "playroom/room/Dragable3D.h"
#include "playroom/room/Object3D.h"
#include "tests/playroom/room/RoomScene.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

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
        item = MakeBox<CountingDragable>();
        box = item->gameObject();
        Step();
    }

    // A unit box at `at`, with a physics body clear of gravity when asked.
    template <typename T>
    static T* MakeBox(Vector3 at = {-2.0f, 0.5f, 0.0f}, bool withBody = false) {
        engine::GameObject* object = testing_support::MakeObject("Box");
        object->layer(kItems);
        object->transform()->position(at);
        object->AddComponent<engine::BoxCollider>();
        if (withBody) object->AddComponent<engine::Rigidbody>()->useGravity(false);
        return object->AddComponent<T>();
    }

    // Pressed on the box and dragged 1.5 along x over the ground.
    void DragAlongX(engine::GameObject* target) {
        const engine::Vector2 grab = ScreenOf(target->transform()->position());
        const engine::Vector2 to = ScreenOf(GroundUnder(grab) + Vector3{1.5f, 0.0f, 0.0f});
        Press(grab);
        MoveTo(to);
        MoveTo(to);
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

// A dragged object's body is pulled toward the drag position unless it is static; one with a
// direction for carried characters is not dragged at all.
TEST_F(Dragable3DTest, AnObjectsBodyIsPulledUnlessStaticAndADirectedOneIsNotDragged) {
    box->SetActive(false);
    struct Case {
        bool isStatic;
        Zerezore3V::OverDirection direction;
        bool pulled, dragged;
    };
    for (const Case& c : {Case{false, Zerezore3V::OverDirection::None, true, true},
                          Case{true, Zerezore3V::OverDirection::None, false, true},
                          Case{false, Zerezore3V::OverDirection::Up, false, false}}) {
        // Clear of the floor's contacts.
        auto* object = MakeBox<Zerezore3V::Object3D>({-2.0f, 2.0f, 0.0f}, true);
        object->isStatic = c.isStatic;
        object->direction = c.direction;
        auto* body = object->GetComponent<engine::Rigidbody>();
        Step();
        DragAlongX(object->gameObject());
        EXPECT_EQ(object->IsDragging(), c.dragged);
        EXPECT_EQ(body->velocity().x > 0.5f, c.pulled) << body->velocity().x;
        Release();
        engine::GameObject::DestroyImmediate(object->gameObject());
    }
}

} // namespace
