#include "playroom/room/Environment3D.h"
#include "tests/playroom/room/BuiltRoom.h"

#include "tests/support/SceneBuilders.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using Zerezore3V::CharacterBehaviour;
using Mode = CharacterBehaviour::ActivityMode;

class CharacterDragTest : public room_tests::BuiltRoom {
protected:
    engine::Animator* Animator() const { return pira->GetComponent<engine::Animator>(); }
    // Pressed over the point of Pira, held for the frames, then let go.
    void Press(Vector3 above, int heldFrames) {
        PointAt(pira->transform()->position() + above);
        engine::Input::PressMouseButton(0);
        Step(heldFrames);
        engine::Input::ReleaseMouseButton(0);
        Step(2);
    }
};

// A head tap counts in "tabcount", a body tap writes the count unchanged, and a press held
// 1.05 s is no tap.
TEST_F(CharacterDragTest, AShortPressOnTheHeadOrBodyIsATapALongOneIsNot) {
    const Vector3 head{0.0f, 1.6f, 0.0f}, body{0.0f, 0.5f, 0.0f};
    Press(head, 2);
    EXPECT_EQ(pira->tabHeadCount, 1);
    EXPECT_EQ(Animator()->GetInteger("tabcount"), 1);
    EXPECT_TRUE(Animator()->GetBool("tabHead"));
    Press(body, 2);
    EXPECT_EQ(pira->tabHeadCount, 1);
    EXPECT_TRUE(Animator()->GetBool("tabBody"));
    Press(head, 52);
    EXPECT_EQ(pira->tabHeadCount, 1) << "1.05 s";
}

// Lifted, the character is under control and playing "drag"; dropped, it is back to normal on
// a free cell, its throw's blend by the rows it crossed: 0 up to 4, 1 from 5, −1 over the flying
// zone from 2.
TEST_F(CharacterDragTest, ADragLiftsTheCharacterAndTheDropsThrowBlendFollowsTheRowsItCrossed) {
    PointAt(pira->transform()->position() + Vector3{0.0f, 0.5f, 0.0f});
    engine::Input::PressMouseButton(0);
    Step(8);
    EXPECT_TRUE(pira->IsDragging());
    EXPECT_EQ(pira->activityMode, Mode::Controlling);
    EXPECT_TRUE(Animator()->GetBool("drag"));
    PointAt({-1.0f, 0.0f, 1.5f});
    Step(3);
    engine::Input::ReleaseMouseButton(0);
    Step(30);
    EXPECT_FALSE(pira->IsDragging());
    EXPECT_EQ(pira->activityMode, Mode::Normal);
    EXPECT_FALSE(Animator()->GetBool("drag"));
    const Vector3 landed = pira->transform()->position();
    const auto cell = Zerezore3V::Environment3D::PositionToIndex(landed);
    EXPECT_EQ(Zerezore3V::Environment3D::Instance()->Occupant(cell.x, cell.y), pira->gameObject());
    EXPECT_LT(landed.x, -2.0f) << "thrown on to the left";

    struct Case {
        int rows;
        bool flying;
        float blend;
    };
    for (const Case& c : {Case{1, false, 0.0f}, Case{4, false, 0.0f}, Case{5, false, 1.0f}, Case{1, true, 0.0f},
                          Case{2, true, -1.0f}}) {
        engine::GameObject* zone = nullptr;
        if (c.flying) {
            zone = testing_support::MakeObject("FlingZone");
            zone->transform()->position(pira->transform()->position());
            zone->AddComponent<engine::BoxCollider>()->isTrigger(true);
        }
        pira->charControlPosition.OnDragEvent.Invoke(Vector3::down(), c.rows, nullptr);
        EXPECT_FLOAT_EQ(Animator()->GetFloat("BlendThrow"), c.blend) << c.rows << (c.flying ? " flying" : "");
        if (zone) engine::Object::DestroyImmediate(zone);
    }
}

} // namespace
