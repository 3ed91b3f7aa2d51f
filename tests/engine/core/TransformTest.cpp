/*
 * Checks the transform hierarchy: conversion between local and world space, sibling order,
 * re-parenting, and copies built from object templates. Most of the geometry hangs on one parent
 * that is moved, turned and scaled, so an error in the order of those three steps changes the
 * expected numbers. The template tests use the shared Journal as well, to show that a copy's hooks
 * wait until it is named, configured and placed.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::Journal;
using testing_support::MakeObject;
using ::testing::ElementsAre;

class TransformTest : public testing_support::EngineFixture {
protected:
    // A parent at (10, 0, 0), turned 90° about y, scaled 2.
    Transform* MakeParent() {
        Transform* p = MakeObject("Parent")->transform();
        p->position({10, 0, 0});
        p->rotation(Quaternion::Euler(0, 90, 0));
        p->localScale({2, 2, 2});
        return p;
    }
};

// With worldPositionStays false the old numbers are read as local ones: (0, 0, 5) doubles to 10
// and turns onto world +x, and with the parent's 10 that gives (20, 0, 0).
TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    Transform* parent = MakeParent();
    struct Case {
        bool worldPositionStays;
        Vector3 localPosition;
        Vector3 position;
        Vector3 localScale;
    };
    // With the world kept, (0, 0, 5) in the world is (-2.5, 0, -5) / 2 inside the parent.
    for (const Case& c : {Case{true, {-2.5f, 0, -5.0f}, {0, 0, 5}, {0.5f, 0.5f, 0.5f}},
                          Case{false, {0, 0, 5}, {20, 0, 0}, {1, 1, 1}}}) {
        Transform* child = MakeObject("Child")->transform();
        child->position({0, 0, 5});
        child->SetParent(parent, c.worldPositionStays);
        ExpectNear(child->localPosition(), c.localPosition);
        ExpectNear(child->position(), c.position);
        ExpectNear(child->localScale(), c.localScale);
        // The world scale is the product of both: 0.5 * 2 = 1 when the world placement is kept, 1
        // * 2 = 2 when the local one is.
        ExpectNear(child->lossyScale(), Vector3::Scale(c.localScale, {2, 2, 2}));
    }
}

TEST_F(TransformTest, PointsAndDirectionsRoundTripThroughANestedHierarchy) {
    Transform* parent = MakeParent();
    Transform* child = MakeObject("Child", parent)->transform();
    child->localPosition({1, 2, 3});
    child->localRotation(Quaternion::Euler(30, 0, 45));
    // Uneven on purpose of the round trip: a scale applied on the wrong side of the rotation would
    // no longer cancel out.
    child->localScale({1, 3, 0.5f});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, -2, 4}, Vector3{-7, 0.5f, 2}}) {
        ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
        ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(p), child->TransformPoint(p));
    }
    ExpectNear(child->TransformPoint({0, 0, 0}), child->position());
    // A point takes scale, rotation and position: 1 becomes 2, turns onto +x and is added to 10.
    // The direction checked below takes the rotation alone and keeps length 1.
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent->forward(), {1, 0, 0});
    ExpectNear(parent->TransformDirection({0, 0, 1}), parent->forward());
    ExpectNear(child->InverseTransformDirection(child->up()), {0, 1, 0});
    // World rotation is parent times local, in that order. Both sides go through eulerAngles, so
    // they pick the same angles for the same rotation.
    ExpectNear(child->eulerAngles(), (parent->rotation() * child->localRotation()).eulerAngles());
}

// The steps build on each other, so each expected value starts from the placement the previous
// call left behind.
TEST_F(TransformTest, RotateTranslateAndLookAtActInTheRequestedSpace) {
    Transform* parent = MakeParent();
    Transform* t = MakeObject("T", parent)->transform();
    t->Translate({0, 0, 1});  // along its own forward, world +x; scale does not apply
    ExpectNear(t->position(), {11, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {11, 0, 1});
    // Without a space the turn is about its own axes: forward goes from +x to -z. The world-space
    // turn by -90 then undoes it.
    t->Rotate(0, 90, 0);
    ExpectNear(t->forward(), {0, 0, -1});
    t->Rotate({0, 1, 0}, -90, Space::World);
    ExpectNear(t->forward(), {1, 0, 0});
    // Seen from (11, 0, 1) the target lies straight along +z.
    t->LookAt(Vector3{11, 0, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    // Clearing the local angles leaves the parent's rotation, not the world's identity.
    t->localEulerAngles({0, 0, 0});
    ExpectNear(t->forward(), parent->forward());
}

TEST_F(TransformTest, SiblingIndexMovesAmongChildrenAndRoots) {
    Transform* parent = MakeObject("P")->transform();
    for (const char* n : {"a", "b", "c", "d"}) MakeObject(n, parent);
    // The names are single letters, so joining them gives the order as one word.
    auto order = [&] {
        std::string s;
        for (Transform* c : parent->children()) s += c->name();
        return s;
    };
    struct Move {
        const char* child;
        int index;  // -1 first, 99 last
        const char* after;
    };
    // Each move starts from the order the last one left. The index is the final place: "a" to 2
    // turns abcd into bcad, with b and c ahead of it.
    for (const Move& m : {Move{"a", 2, "bcad"}, Move{"d", -1, "dbca"}, Move{"d", 99, "bcad"}, Move{"c", 0, "cbad"}}) {
        Transform* child = parent->Find(m.child);
        if (m.index == -1) child->SetAsFirstSibling();
        else if (m.index == 99) child->SetAsLastSibling();
        else child->SetSiblingIndex(m.index);
        EXPECT_EQ(order(), m.after);
    }
    EXPECT_EQ(parent->Find("a")->GetSiblingIndex(), 2);
    Transform* other = MakeObject("Q")->transform();
    other->SetAsFirstSibling();
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootObjects().front()->name(), "Q");
    parent->Find("b")->SetParent(nullptr);
    EXPECT_EQ(order(), "cad");
    // Q, P and the detached b.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 3);
}

// Hanging an object under its own child would close a loop in the parent chain. The call must
// leave both links as they were, which the last two checks confirm.
TEST_F(TransformTest, CyclesAreRefusedAndDerivedTransformsCanBeCreated) {
    struct Rect : Transform {};
    GameObject* go = GameObject::CreateWith<Rect>("UI");
    EXPECT_NE(dynamic_cast<Rect*>(go->transform()), nullptr);
    Transform* child = MakeObject("Child", go->transform())->transform();
    go->transform()->SetParent(child);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(child->parent(), go->transform());
}

// Remembers what value was when Awake ran, so a test can tell whether waking waited for the
// builder to finish. -1 means that Awake hasn't run.
class Configured : public testing_support::LifeRecorder {
public:
    int value = 0;
    int seenInAwake = -1;

protected:
    void Awake() override {
        seenInAwake = value;
        // The base call writes the journal entry; without it the Awake lines expected below would
        // be absent.
        LifeRecorder::Awake();
    }
};

// Registers a two-level template. The builder makes ordinary objects and sets value after
// AddComponent, so a copy sees 7 in Awake only if waking is held back until the builder is done.
ObjectTemplate MakeBadge() {
    return ObjectTemplate::Register("UI/Badge", [] {
        GameObject* root = MakeObject("Badge");
        root->tag("Reward");
        root->layer(5);
        root->transform()->localPosition({1, 0, 0});
        root->AddComponent<Configured>()->value = 7;
        MakeObject("Icon", root->transform())->AddComponent<testing_support::LifeRecorder>();
        return root;
    });
}

TEST_F(TransformTest, InstantiateBuildsACopyThatWakesOnceItIsPlaced) {
    MakeBadge();
    Transform* parent = MakeObject("Parent")->transform();
    parent->position({0, 10, 0});
    // By default the template's placement counts as local: (1, 0, 0) under a parent at (0, 10, 0)
    // gives (1, 10, 0).
    GameObject* copy = Object::Instantiate(ObjectTemplate::Find("UI/Badge"), parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Badge(Clone)");
    EXPECT_EQ(copy->tag(), "Reward");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->GetComponent<Configured>()->seenInAwake, 7);
    EXPECT_EQ(copy->transform()->Find("Icon")->name(), "Icon");
    ExpectNear(copy->transform()->position(), {1, 10, 0});
    // The root already carries its (Clone) name in its first hook, so it was renamed before
    // waking. Icon keeps its plain name, and wakes after the root has been enabled.
    EXPECT_THAT(Journal::Entries(), ElementsAre("Badge(Clone).Awake", "Badge(Clone).OnEnable", "Icon.Awake", "Icon.OnEnable"));

    // With true the placement counts as world, so the parent's height of 10 is not added.
    GameObject* world = Object::Instantiate(ObjectTemplate::Find("UI/Badge"), parent, true);
    ExpectNear(world->transform()->position(), {1, 0, 0});
    // An explicit position and rotation are world values too, and replace the template's own (1,
    // 0, 0).
    GameObject* placed = Object::Instantiate(ObjectTemplate::Find("UI/Badge"), Vector3{5, 5, 5},
                                             Quaternion::Euler(0, 90, 0), parent);
    ExpectNear(placed->transform()->position(), {5, 5, 5});
    ExpectNear(placed->transform()->forward(), {1, 0, 0});
    EXPECT_EQ(parent->childCount(), 3);
}

// The first registration of a name wins. The second builder is ignored, and its counter must stay
// 0 even after the returned template has been instantiated.
TEST_F(TransformTest, FindOrRegisterKeepsTheTemplateAlreadyRegistered) {
    MakeBadge();
    int otherBuilds = 0;
    ObjectTemplate kept = ObjectTemplate::FindOrRegister("UI/Badge", [&otherBuilds] {
        ++otherBuilds;
        return MakeObject("Other");
    });
    EXPECT_EQ(Object::Instantiate(kept)->name(), "Badge(Clone)");
    EXPECT_EQ(otherBuilds, 0);

    // For a free name the builder given here is the one registered, and later copies are made by
    // it.
    ObjectTemplate made = ObjectTemplate::FindOrRegister("UI/New", [] { return MakeObject("New"); });
    EXPECT_EQ(ObjectTemplate::Find("UI/New").name(), "UI/New");
    EXPECT_EQ(Object::Instantiate(made)->name(), "New(Clone)");
}

TEST_F(TransformTest, AnInstanceUnderAnInactiveParentSleepsUntilActivated) {
    ObjectTemplate badge = MakeBadge();
    GameObject* hidden = MakeObject("Hidden", nullptr, false);
    // The copy is built in full, but its hooks wait because its parent is inactive; the type
    // search skips it as well.
    GameObject* copy = Object::Instantiate(badge, hidden->transform());
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_EQ(Object::FindObjectOfType<Configured>(), nullptr);
    // Renamed between building and waking: the hooks report the name held when they run, not the
    // one given at creation.
    copy->name("Renamed");
    hidden->SetActive(true);
    EXPECT_THAT(Journal::Entries(), ElementsAre("Renamed.Awake", "Renamed.OnEnable", "Icon.Awake", "Icon.OnEnable"));
    // A template that wasn't found converts to false, so callers can test the result before
    // instantiating.
    EXPECT_FALSE(ObjectTemplate::Find("Missing"));
}

} // namespace
} // namespace engine
