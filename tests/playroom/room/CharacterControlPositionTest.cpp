#include "playroom/room/CharacterControlPosition.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using testing_support::MakeObject;
using Zerezore3V::CharacterControlPosition;
using Zerezore3V::OverDirection;

// A body the drag controller carries over the room's floor: a box body and a capsule head on
// the character layer at (0.5, 0, 1), away from the room's two characters, with items on a
// layer of their own. The pointer presses, moves and lets go over whole frames of 0.02 s; the
// controller gets a drag call on every frame the pointer is held and its step on every frame.
class CharacterControlPositionTest : public room_tests::RoomScene {
protected:
    static constexpr int kItems = 10;
    // The ground's top in this room: the height a carried body hangs 0.5 above.
    static constexpr float kGroundTop = -0.15f;
    static constexpr Vector3 kStart{0.5f, 0.0f, 1.0f};

    struct Drag {
        Vector3 direction;
        int step = 0;
        engine::GameObject* item = nullptr;
    };

    CharacterControlPositionTest() {
        room->itemLayer = 1 << kItems;
        engine::GameObject* object = MakeObject("Body");
        object->transform()->position(kStart);
        object->layer(kCharacters);
        body = object->AddComponent<engine::BoxCollider>();
        body->size({1.0f, 1.2f, 1.0f});
        body->center({0.0f, 0.6f, 0.0f});
        auto* head = object->AddComponent<engine::CapsuleCollider>();
        head->radius(0.4f);
        head->height(0.9f);
        head->center({0.0f, 1.55f, 0.0f});
        control.Init(object->transform(), body);
        control.OnDragEvent.Add(object, [this](Vector3 direction, int step, engine::GameObject* item) {
            drags.push_back({direction, step, item});
        });
        Step();
    }
    ~CharacterControlPositionTest() override { engine::Input::ReleaseMouseButton(0); }

    Vector3 At() const { return body->transform()->position(); }
    // The screen point over the floor at (x, z).
    engine::Vector2 Floor(float x, float z) const { return ScreenOf({x, kGroundTop, z}); }
    void Frame(bool held) {
        Step();
        if (held) control.OnMouseDrag();
        control.Loop();
    }
    // Pressed over the body's middle, then held there for the frames.
    bool PressBody(int heldFrames) {
        engine::Input::SetMousePosition(Vec3(ScreenOf(At() + Vector3{0.0f, 0.4f, 0.0f})));
        engine::Input::PressMouseButton(0);
        Step();
        const bool accepted = control.OnMouseDown();
        for (int i = 0; i < heldFrames; ++i) Frame(true);
        return accepted;
    }
    // The held pointer moved over the floor point, one frame.
    void CarryTo(float x, float z) {
        engine::Input::SetMousePosition(Vec3(Floor(x, z)));
        Frame(true);
    }
    void LetGo() {
        engine::Input::ReleaseMouseButton(0);
        Step();
        control.OnMouseUp();
    }
    static Vector3 Vec3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    Zerezore3V::InteractableObject3D* Item(const char* name, Vector3 centre, Vector3 size, OverDirection direction) {
        engine::GameObject* object = MakeObject(name);
        object->transform()->position(centre);
        object->layer(kItems);
        object->AddComponent<engine::BoxCollider>()->size(size);
        auto* item = object->AddComponent<Zerezore3V::InteractableObject3D>();
        item->direction = direction;
        return item;
    }

    engine::BoxCollider* body = nullptr;
    CharacterControlPosition control;
    std::vector<Drag> drags;
};

TEST_F(CharacterControlPositionTest, APressMustBeHeldATenthOfASecondBeforeItLiftsTheBody) {
    ASSERT_TRUE(PressBody(3));
    EXPECT_TRUE(drags.empty()) << "0.06 s held";
    LetGo();
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(At(), kStart);

    ASSERT_TRUE(PressBody(6));
    ASSERT_EQ(drags.size(), 1u) << "0.12 s held";
    EXPECT_EQ(drags[0].direction, Vector3::up());
    EXPECT_TRUE(control.IsDragging());
}

TEST_F(CharacterControlPositionTest, APressOnTheHeadOrOverNothingNeverDrags) {
    engine::Input::SetMousePosition(Vec3(ScreenOf(At() + Vector3{0.0f, 1.7f, 0.0f})));
    engine::Input::PressMouseButton(0);
    Step();
    EXPECT_EQ(control.GetElement(), CharacterControlPosition::CharacterElement::Head);
    EXPECT_TRUE(control.OnMouseDown()) << "a tap may follow";
    for (int i = 0; i < 10; ++i) Frame(true);
    EXPECT_FALSE(control.IsDragging());
    EXPECT_TRUE(drags.empty());
    control.IsDragAble(false);
    EXPECT_FALSE(PressBody(0));
}

TEST_F(CharacterControlPositionTest, ACarriedBodyHangsHalfAUnitAboveTheGroundUnderTheFinger) {
    const Vector3 grabbed = At();
    ASSERT_TRUE(PressBody(6));
    CarryTo(-0.5f, 1.5f);
    const Vector3 first = At();
    EXPECT_NEAR(first.y, kGroundTop + 0.5f, 1e-4f);
    CarryTo(0.5f, 1.5f);
    EXPECT_NEAR(At().x - first.x, 1.0f, 1e-3f) << "the grab point stays under the finger";
    EXPECT_NEAR(At().z, first.z, 1e-3f);
    EXPECT_NE(first.x, grabbed.x);
    ASSERT_GE(drags.size(), 3u);
    EXPECT_FLOAT_EQ(drags.back().direction.x, 1.0f) << "a step of a unit to the right, clamped";
}

// Let go after a step to the right, the body is thrown three units on to the free cell there
// and falls to it in 0.3 s; a drag without drag calls for 0.2 s lets go by itself.
TEST_F(CharacterControlPositionTest, ReleasedItIsThrownThreeUnitsAlongItsLastStepAndFallsThereIn0_3s) {
    ASSERT_TRUE(PressBody(6));
    CarryTo(-0.3f, 1.2f);
    CarryTo(0.2f, 1.2f);
    const Vector3 released = At();
    LetGo();
    const Vector3 target = control.DropPosition();
    EXPECT_EQ(Zerezore3V::Environment3D::PositionToIndex(target),
              Zerezore3V::Environment3D::PositionToIndex(released + Vector3{3.0f, 0.0f, 0.0f}));
    ASSERT_EQ(drags.back().direction, Vector3::down());
    EXPECT_EQ(drags.back().step, 1) << "from row 1 to row 0";
    for (int i = 0; i < 13; ++i) Frame(false);
    EXPECT_NE(At(), target) << "0.26 s";
    for (int i = 0; i < 3; ++i) Frame(false);
    EXPECT_EQ(At(), target) << "0.32 s";
    EXPECT_EQ(control.DropPosition(), Vector3::zero()) << "landed";

    ASSERT_TRUE(PressBody(6));
    CarryTo(0.0f, 1.2f);
    const std::size_t before = drags.size();
    for (int i = 0; i < 9; ++i) Frame(false);
    EXPECT_TRUE(control.IsDragging()) << "0.18 s without a drag call";
    Frame(false);
    Frame(false);
    EXPECT_FALSE(control.IsDragging()) << "0.22 s";
    ASSERT_EQ(drags.size(), before + 1);
    EXPECT_EQ(drags.back().direction, Vector3::down());
}

// Next to a wall-like item the body is held a unit before the item's near face (z 1),
// whether the finger puts it before or behind that face; the item lights up.
TEST_F(CharacterControlPositionTest, BesideAFrontItemTheBodyStaysAUnitBeforeItsNearFace) {
    Zerezore3V::InteractableObject3D* wall = Item("Wardrobe", {0.5f, 0.5f, 1.5f}, {2, 1, 1}, OverDirection::Front);
    ASSERT_TRUE(PressBody(6));
    for (const float z : {1.3f, 2.3f}) {
        CarryTo(0.5f, z);
        EXPECT_NEAR(At().z, 0.0f, 1e-4f) << z;
        EXPECT_NEAR(At().y, kGroundTop + 0.5f, 1e-4f) << z;
    }
    EXPECT_TRUE(wall->Selected());
    EXPECT_EQ(control.OverObject(), wall->gameObject());
}

// Over a table-like item of top h the body hangs at ground + 0.5 + h + 0.5 and the item lights
// up; two units past its edge the lift is half of that, the item no longer lit.
TEST_F(CharacterControlPositionTest, OverAnUpItemTheBodyHangsAboveItsTopAndTheLiftFadesPastItsEdge) {
    const float top = 0.8f;
    Zerezore3V::InteractableObject3D* table =
        Item("Table", {-0.5f, top / 2.0f, 1.0f}, {2.0f, top, 2.0f}, OverDirection::Up);
    ASSERT_TRUE(PressBody(6));
    CarryTo(-1.0f, 1.5f);
    CarryTo(-0.5f, 1.5f);
    const float over = kGroundTop + 0.5f + top + 0.5f;
    EXPECT_NEAR(At().y, over, 1e-3f);
    EXPECT_TRUE(table->Selected());
    // The table spans x −1.5..0.5; the body carried 1.5 units past its edge.
    const float grab = At().x - (-0.5f);
    CarryTo(2.0f - grab, 1.5f);
    CarryTo(2.0f - grab, 1.5f); // the hover test reads the body where the last frame left it
    const float past = At().x - 0.5f;
    EXPECT_NEAR(past, 1.5f, 1e-3f);
    EXPECT_NEAR(At().y, kGroundTop + 0.5f + (top + 0.5f) * (4.0f - past) / 4.0f, 1e-3f);
    EXPECT_FALSE(table->Selected());
}

// Standing, the body rests on the highest fixed item under its corners, never on a carried
// one, and never above height 100.
TEST_F(CharacterControlPositionTest, StandingItRestsOnAFixedItemsTopAndNeverAbove100) {
    Item("Table", {0.5f, 0.4f, 1.0f}, {2.0f, 0.8f, 2.0f}, OverDirection::Up);
    body->transform()->position({0.5f, 1.5f, 1.0f});
    for (int i = 0; i < 30; ++i) Frame(false);
    EXPECT_NEAR(At().y, 0.8f, 1e-4f);

    engine::GameObject* ball = MakeObject("Ball");
    ball->transform()->position({-2.5f, 0.2f, 3.0f});
    ball->layer(kItems);
    ball->AddComponent<engine::BoxCollider>()->size({1.5f, 0.4f, 1.5f});
    ball->AddComponent<Zerezore3V::PickableItem3D>();
    body->transform()->position({-2.5f, 0.9f, 3.0f});
    for (int i = 0; i < 60; ++i) Frame(false);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f) << "a carried item is no ground";

    body->transform()->position({-2.5f, 150.0f, 3.0f});
    Frame(false);
    EXPECT_LE(At().y, 100.0f);
}

} // namespace
