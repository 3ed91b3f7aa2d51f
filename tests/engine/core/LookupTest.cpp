/*
 * Checks how objects and components are found, by type, name, path or tag, and how refs, type
 * names and layer names behave. The fixture builds one small tree with active and inactive
 * branches and puts a Marker on each object, so an expected list of names shows both which objects
 * a lookup visits and in what order. Lookups leave out objects marked for destruction before the
 * frame ends, which several tests use by not stepping.
 */
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quor {
class Tweener : public engine::MonoBehaviour {};
} // namespace Quor

namespace engine {
namespace {

using testing_support::MakeObject;
using ::testing::ElementsAre;

// Has no tie to the engine's classes, so a lookup for it can succeed only by casting the component
// it finds.
struct IAccount {
    virtual ~IAccount() = default;
};
class Account : public MonoBehaviour, public IAccount {};
class Marker : public MonoBehaviour {};

std::vector<std::string> Names(const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (auto* m : markers) out.push_back(m->name());
    return out;
}

// Root "A" (with children "A1" inactive and "A2"), root "B" inactive with "B1", root "C";
// every object carries a Marker.
class LookupTest : public testing_support::EngineFixture {
protected:
    LookupTest() {
        a = MakeObject("A");
        MakeObject("A1", a->transform(), false);
        MakeObject("A2", a->transform());
        b = MakeObject("B", nullptr, false);
        MakeObject("B1", b->transform());
        MakeObject("C");
        // a and b must be assigned before this loop, because Object starts its path walk from
        // them.
        for (const char* n : {"A", "A/A1", "A/A2", "B", "B/B1", "C"}) Object(n)->AddComponent<Marker>();
    }
    // Shares its name with the engine's Object class. A name before :: is looked up among types
    // and namespaces only, so Object::Destroy still means the class while Object("C") calls this
    // helper.
    GameObject* Object(const std::string& path) {
        const auto slash = path.find('/');
        // The first character alone picks the root, and anything but 'A' or 'B' gives C. For
        // "A/A1" the root is a and Find gets "A1"; the child must exist, since the result is
        // dereferenced unchecked.
        GameObject* root = path[0] == 'A' ? a : path[0] == 'B' ? b : GameObject::Find("C");
        return slash == std::string::npos ? root : root->transform()->Find(path.substr(slash + 1))->gameObject();
    }
    GameObject* a;
    GameObject* b;
};

TEST_F(LookupTest, SceneWideFindsWalkRootsInOrderDepthFirstAndSkipInactiveUnlessAsked) {
    EXPECT_THAT(Names(Object::FindObjectsOfType<Marker>()), ElementsAre("A", "A2", "C"));
    EXPECT_THAT(Names(Object::FindObjectsOfType<Marker>(true)), ElementsAre("A", "A1", "A2", "B", "B1", "C"));
    Object::Destroy(a);
    // A's whole subtree drops out at once, which leaves C as the first active match. With inactive
    // objects included, B comes first because it precedes C among the roots.
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->name(), "C");
    EXPECT_EQ(Object::FindObjectOfType<Marker>(true)->name(), "B");
}

TEST_F(LookupTest, ComponentLookupsInChildrenAndParents) {
    EXPECT_THAT(Names(a->GetComponentsInChildren<Marker>()), ElementsAre("A", "A2"));
    EXPECT_THAT(Names(a->GetComponentsInChildren<Marker>(true)), ElementsAre("A", "A1", "A2"));
    GameObject* a1 = Object("A/A1");
    // The inactive flag applies to the starting object too, so A1 does not find its own Marker
    // unless asked.
    EXPECT_EQ(a1->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a1->GetComponentInChildren<Marker>(true)->name(), "A1");
    // The inactive A1 is passed over and the walk goes on up to A.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->name(), "A");
    EXPECT_THAT(Names(a1->GetComponentsInParent<Marker>(true)), ElementsAre("A1", "A"));
    EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
    // The two are the Transform, which is a component as well, and the Marker.
    EXPECT_EQ(a->GetComponents<Component>().size(), 2u);
}

TEST_F(LookupTest, FindByNamePathAndTagSeesOnlyActiveObjects) {
    Object("A/A2")->tag("Player/Main");
    Object("C")->tag("Player/Main");
    Object("B/B1")->tag("Player/Main");
    struct Case {
        const char* query;
        const char* expected;
    };
    // A bare name matches at any depth, a path must match its parents, and a leading slash ties
    // the path to a root: "/A2" fails because A2 is not a root. B1 is active itself but hidden by
    // its inactive parent.
    for (const Case& c : {Case{"A2", "A2"}, Case{"A/A2", "A2"}, Case{"/A/A2", "A2"}, Case{"/A2", nullptr},
                          Case{"A1", nullptr}, Case{"B1", nullptr}, Case{"C", "C"}, Case{"X/A2", nullptr}}) {
        GameObject* found = GameObject::Find(c.query);
        // Null becomes "(none)" on both sides, so a miss can be compared and printed like a name.
        EXPECT_EQ(found ? found->name() : "(none)", c.expected ? c.expected : "(none)") << c.query;
    }
    EXPECT_EQ(GameObject::FindWithTag("Player/Main")->name(), "A2");
    // B1 has the tag too, but its parent is inactive.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player/Main").size(), 2u);
    // Unlike GameObject::Find, a transform's Find also returns inactive children; the fixture
    // relies on this to reach A1.
    EXPECT_EQ(Object("A")->transform()->Find("A1")->gameObject()->name(), "A1");
}

TEST_F(LookupTest, FindAllGivesEveryActiveMatchInTheOrderFindWalks) {
    GameObject* underC = MakeObject("A2", Object("C")->transform());
    MakeObject("A2", b->transform()); // under the inactive B
    EXPECT_THAT(GameObject::FindAll("A2"), ElementsAre(Object("A/A2"), underC));
    EXPECT_THAT(GameObject::FindAll("C/A2"), ElementsAre(underC));
    EXPECT_TRUE(GameObject::FindAll("X/A2").empty());
}

TEST_F(LookupTest, InterfaceTypesAreFoundByCasting) {
    MakeObject("Acc1")->AddComponent<Account>();
    MakeObject("Acc2", nullptr, false)->AddComponent<Account>();
    EXPECT_EQ(Object::FindObjectsOfType<IAccount>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<IAccount>(true).size(), 2u);
    Ref<IAccount> ref = Object::FindObjectOfType<IAccount>();
    EXPECT_TRUE(ref);
    // The ref must notice the destruction even though IAccount itself gives it nothing to ask.
    Object::DestroyImmediate(GameObject::Find("Acc1"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LookupTest, RefsTurnFalseForDestroyedObjectsAndComponentsAndInstanceIdsDiffer) {
    Ref<GameObject> objectRef = a;
    Ref<Marker> markerRef = Object("A/A2")->GetComponent<Marker>();
    // A ref to the base type follows the same component and turns false together with the
    // original.
    Ref<Component> asBase = markerRef;
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    Object::Destroy(markerRef.get());
    EXPECT_TRUE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(Object("A/A2")->GetComponent<Marker>(), nullptr);
    // At 0.02 s a frame, 0.1 s is reached in the fifth frame; after four only 0.08 s have passed
    // and the ref still holds.
    Object::Destroy(a, 0.1f);
    Step(4);
    EXPECT_TRUE(objectRef);
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(objectRef == nullptr);
}

TEST(TypeNameTest, FullNamesJoinNamespacesWithDotsAndShortNamesDropThem) {
    EXPECT_EQ(FullTypeName<Quor::Tweener>(), "Quor.Tweener");
    EXPECT_EQ(ShortTypeName<Quor::Tweener>(), "Tweener");
    EXPECT_EQ(FullTypeName<int>(), "int");
    // Only the outer namespace is dropped; template arguments keep their full dotted names.
    EXPECT_EQ(ShortTypeName<std::vector<Quor::Tweener>>(), "vector<Quor.Tweener, std.allocator<Quor.Tweener> >");
}

TEST(LayerMaskTest, BuiltInLayersMapBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                          Case{"UI", 5}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // (1 << 5) | (1 << 4) is 48. The unknown name must add no bit, rather than use its -1 as a
    // shift.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Water", "Nope"}), (1 << 5) | (1 << 4));
    EXPECT_TRUE(LayerMask{LayerMask::GetMask({"UI"})}.Contains(5));
}

} // namespace
} // namespace engine
