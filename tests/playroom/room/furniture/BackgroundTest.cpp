/*
 * Checks two parts of the playroom's background: a shadow disc that lies on the surface below a
 * thing, and a figure that walks to and fro between two points. The shadow tests place the thing
 * at given heights over a floor or a block and read the disc's position, scale and colour after
 * one frame. The figure tests let it wait and walk by its own schedule, or hold it back with
 * isInterac and start a walk through MoveToPostion. A walk is read from the figure's position, its
 * turn about y and the triggers left set in its animator.
 */
#include "playroom/room/furniture/GreekCharacter.h"
#include "playroom/room/furniture/Shadow3D.h"
#include "playroom/world/MeshShape.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::Vector3;
using testing_support::MakeObject;
using Zerezore3V::GreekCharacter;
using Zerezore3V::Shadow3D;

constexpr int kSurfaces = 8;
// The disc's colour while it is visible; anything else, such as clear, tells the tests that it is
// hidden.
constexpr Color kShade{0.2f, 0.2f, 0.2f, 0.5f};

// A floor whose top is at height 0 and a raised block whose top is at 1 (x 4..6), both on the
// surfaces' layer, and a thing whose shadow (a disc of scale (1, 0.02, 1)) falls on them.
class ShadowTest : public testing_support::EngineFixture {
protected:
    ShadowTest() {
        // The colliders are centred on their positions: −0.05 with a height of 0.1 puts the
        // floor's top at 0, and 0.5 with a height of 1 puts the block's top at 1.
        Surface("Floor", {0.0f, -0.05f, 0.0f}, {40.0f, 0.1f, 40.0f});
        Surface("Block", {5.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
        thing = MakeObject("Thing")->transform();
        engine::GameObject* disc = Zerezore3V::MeshShape{Zerezore3V::MeshShape::UnitSphere(), kShade}.Make(
            "Shadow", nullptr, Vector3::zero(), {1.0f, 0.02f, 1.0f});
        // Inactive while the component is added and set up, so that Shadow3D first becomes active
        // with its thing and layer in place.
        disc->SetActive(false);
        shadow = disc->AddComponent<Shadow3D>();
        shadow->referenceTransform = thing;
        // A mask with one bit for each layer, not the layer's number: 1 << 8 picks layer 8 alone.
        shadow->targetLayer = 1 << kSurfaces;
        disc->SetActive(true);
    }

    static void Surface(const std::string& name, Vector3 at, Vector3 size) {
        engine::GameObject* object = MakeObject(name);
        object->layer(kSurfaces);
        object->transform()->position(at);
        object->AddComponent<engine::BoxCollider>()->size(size);
    }
    Color Shown() const { return shadow->GetComponent<engine::Renderer>()->material()->color(); }

    engine::Transform* thing = nullptr;
    Shadow3D* shadow = nullptr;
};

TEST_F(ShadowTest, TheShadowLiesOnTheSurfaceAndShrinksAsTheThingRisesDownToAThirtiethOfItsSize) {
    struct Case {
        float height, scale;
    };
    // The expected scales fit 1 − (height − 0.12) / 4, kept between 0.03 and 1. Height 2.12 gives
    // 0.5 and 4.0 gives 0.03; height 0 would give 1.03 and is held at 1, while 4.12 would give 0
    // and is held at 0.03.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.12f, 1.0f}, Case{2.12f, 0.5f}, Case{4.0f, 0.03f}, Case{4.12f, 0.03f},
                          Case{8.0f, 0.03f}}) {
        thing->position({1.0f, c.height, 2.0f});
        Step();
        const Vector3 at = shadow->transform()->position();
        EXPECT_NEAR(at.x, 1.0f, 1e-5f);
        // The disc lies 0.12 above the floor's top whatever the thing's height, which keeps it
        // from coinciding with the surface.
        EXPECT_NEAR(at.y, 0.12f, 1e-5f) << c.height;
        EXPECT_NEAR(at.z, 2.0f, 1e-5f);
        EXPECT_NEAR(shadow->transform()->localScale().x, c.scale, 1e-4f) << c.height;
        // The flat disc starts with a y scale of 0.02 and shrinks in proportion: at half size it
        // is 0.01.
        EXPECT_NEAR(shadow->transform()->localScale().y, 0.02f * c.scale, 1e-5f) << c.height;
        EXPECT_EQ(Shown(), kShade) << c.height;
    }
}

TEST_F(ShadowTest, TheShadowHidesWhileTheSurfaceUnderTheThingStandsAboveIt) {
    struct Case {
        float height;
        bool shown;
    };
    // The block's top is at 1: shown while it lies at most OffsetY above the thing.
    for (const Case& c : {Case{1.0f, true}, Case{0.9f, true}, Case{0.8f, false}, Case{0.3f, false}}) {
        thing->position({5.0f, c.height, 0.0f});
        Step();
        // Hiding only changes the colour to clear; the disc is still moved onto the block, as the
        // next check shows.
        EXPECT_EQ(Shown(), c.shown ? kShade : Color::clear()) << c.height;
        EXPECT_NEAR(shadow->transform()->position().y, 1.12f, 1e-5f) << c.height;
    }
}

// A background figure walking between x −2 and x 2 at height 1, with the triggers and float
// of its animation set.
class GreekCharacterTest : public testing_support::EngineFixture {
protected:
    // Builds the figure inactive and activates it last, so that its animator and both end points
    // are in place before it first runs. With `interacting` set it does not set off by itself,
    // which leaves the start of a walk to the test.
    GreekCharacter* Figure(Vector3 from, Vector3 to, bool interacting = false) {
        engine::GameObject* object = MakeObject("Figure", nullptr, false);
        object->transform()->position(from);
        auto controller = std::make_shared<engine::AnimatorController>();
        using Kind = engine::AnimatorControllerParameterType;
        controller->parameters = {{"walkright", Kind::Trigger},
                                  {"walkleft", Kind::Trigger},
                                  {"setIdle", Kind::Trigger},
                                  {"Blend", Kind::Float}};
        // The one state, Idle, makes no use of the triggers, so a trigger once set stays set and
        // can be read later.
        controller->layers.push_back({"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}}, {}});
        object->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
        auto* figure = object->AddComponent<GreekCharacter>();
        figure->startMovePostion = Point(from);
        figure->endMovePostion = Point(to);
        figure->isInterac = interacting;
        object->SetActive(true);
        return figure;
    }
    static engine::Transform* Point(Vector3 at) {
        engine::Transform* point = MakeObject("Point")->transform();
        point->position(at);
        return point;
    }
    static float Facing(const GreekCharacter* figure) { return figure->transform()->eulerAngles().y; }
    // A trigger reads as true through GetBool for as long as nothing has used or reset it.
    static bool Triggered(const GreekCharacter* figure, const char* trigger) {
        return figure->animator->GetBool(trigger);
    }
    // Needed between two walks, as the trigger of the first would otherwise still be set during
    // the second.
    static void ClearTriggers(GreekCharacter* figure) {
        for (const char* trigger : {"walkright", "walkleft", "setIdle"}) figure->animator->ResetTrigger(trigger);
    }
};

TEST_F(GreekCharacterTest, TheFigureWaitsFiveToNineteenSecondsWalksThreeAndTurnsToTheRoomForTheWayBack) {
    // The end point differs in height and depth too, which shows below that the walk changes x
    // alone.
    GreekCharacter* figure = Figure({-2.0f, 1.0f, 3.0f}, {2.0f, 5.0f, 9.0f});
    GreekCharacter* standing = Figure({-2.0f, 1.0f, 4.0f}, {2.0f, 1.0f, 4.0f}, true);
    Step(249); // 4.98 s
    EXPECT_FALSE(figure->move);
    EXPECT_EQ(figure->transform()->position().x, -2.0f);
    int frames = 249;
    // The condition also counts the frames, as it is evaluated once for each look. The limit of
    // 800 takes the total to 1049 frames, beyond the 950 of the longest wait.
    ASSERT_TRUE(RunUntil([&] { return ++frames, figure->move; }, 800));
    EXPECT_LE(frames * kDefaultDt, 19.0f + 2 * kDefaultDt) << "waited " << frames * kDefaultDt << " s";
    EXPECT_NEAR(Facing(figure), 90.0f, 1e-3f);
    EXPECT_TRUE(Triggered(figure, "walkright"));
    // 75 frames are 1.5 s, half of the three-second walk.
    Step(75); // halfway, along x only
    EXPECT_NEAR(figure->transform()->position().x, 0.0f, 0.1f);
    EXPECT_EQ(figure->transform()->position().y, 1.0f);
    EXPECT_EQ(figure->transform()->position().z, 3.0f);
    // Another 80 frames reach 155 in all, a little more than the 150 the walk takes.
    ASSERT_TRUE(RunUntil([&] { return !figure->move; }, 80));
    EXPECT_NEAR(figure->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Facing(figure), 180.0f, 1e-3f);
    EXPECT_TRUE(Triggered(figure, "setIdle"));
    // On arrival the target has already changed to the other point, ready for the next walk.
    EXPECT_EQ(figure->currentTrans.get(), figure->startMovePostion.get());
    EXPECT_TRUE(figure->isMove);

    // The way back faces left, and ends with the end point as the target again.
    ClearTriggers(figure);
    // 1000 frames are 20 s, enough for the longest wait of 19 s.
    ASSERT_TRUE(RunUntil([&] { return figure->move; }, 1000));
    EXPECT_NEAR(Facing(figure), 270.0f, 1e-3f);
    EXPECT_TRUE(Triggered(figure, "walkleft"));
    ASSERT_TRUE(RunUntil([&] { return !figure->move; }, 200));
    EXPECT_NEAR(figure->transform()->position().x, -2.0f, 1e-4f);
    EXPECT_EQ(figure->currentTrans.get(), figure->endMovePostion.get());
    // `standing` was there through both waits and both walks of the other figure, so its own wait
    // would long have ended.
    EXPECT_FALSE(standing->move) << "an interacting figure never walks";
    EXPECT_EQ(standing->transform()->position().x, -2.0f);
}

TEST_F(GreekCharacterTest, TheWalkFacesTheWayItsSideOfTheRoomAndTheStartPointSay) {
    struct Case {
        float x, start, target, facing;
        const char* trigger;
    };
    // The target alone does not decide. In the third case the figure at x −1 has its target to the
    // left, at −3, yet faces right, because its start point lies at −3 as well. In the middle of
    // the room, at x 0, the figure keeps the 180 degrees given below and sets no trigger.
    for (const Case& c : {Case{-1.0f, -1.0f, 3.0f, 90.0f, "walkright"}, Case{-1.0f, 0.0f, -3.0f, 270.0f, "walkleft"},
                          Case{-1.0f, -3.0f, -3.0f, 90.0f, "walkright"}, Case{1.0f, -1.0f, 3.0f, 90.0f, "walkright"},
                          Case{1.0f, 1.0f, 1.0f, 270.0f, "walkleft"}, Case{1.0f, 2.0f, -3.0f, 270.0f, "walkleft"},
                          Case{0.0f, -1.0f, 3.0f, 180.0f, nullptr}}) {
        GreekCharacter* figure = Figure({c.start, 0.0f, 0.0f}, {c.target, 0.0f, 0.0f}, true);
        // The figure is built at its start point and then moved to c.x, so that the start and the
        // present position can differ.
        figure->transform()->position({c.x, 0.0f, 0.0f});
        figure->transform()->rotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        Step();
        // Chosen explicitly, so that the walk goes to the case's target whatever the figure had
        // picked for itself.
        figure->currentTrans = figure->endMovePostion;
        figure->MoveToPostion(0);
        Step(2);
        EXPECT_TRUE(figure->move) << c.x << " " << c.start << " " << c.target;
        EXPECT_NEAR(Facing(figure), c.facing, 1e-3f) << c.x << " " << c.start << " " << c.target;
        // Both triggers are checked, so the wrong one being set as well would fail. A null
        // c.trigger expects neither, and testing it first keeps std::string from being built from
        // null.
        for (const char* trigger : {"walkright", "walkleft"})
            EXPECT_EQ(Triggered(figure, trigger), c.trigger && std::string(c.trigger) == trigger)
                << c.x << " " << c.start << " " << c.target << " " << trigger;
        // Each case builds its own figure, so no triggers or targets carry over.
        engine::Object::Destroy(figure->gameObject());
    }
}

TEST_F(GreekCharacterTest, ATappedFigureSchedulesNoFurtherWalk) {
    GreekCharacter* figure = Figure({-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, true);
    // The control: the same set-up without the tap, given the same call. Its arrival proves that
    // enough time has passed for the tapped figure to have walked too.
    GreekCharacter* walker = Figure({-2.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 1.0f}, true);
    Step();
    // Set before the call, as it is MoveToPostion that must then leave the figure where it is.
    figure->isClick = true;
    figure->MoveToPostion(0);
    walker->MoveToPostion(0);
    ASSERT_TRUE(RunUntil([&] { return walker->transform()->position().x > 1.9f; }, 200));
    EXPECT_FALSE(figure->move);
    EXPECT_EQ(figure->transform()->position().x, -2.0f);
}

} // namespace
