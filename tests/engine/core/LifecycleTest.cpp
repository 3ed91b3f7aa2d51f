/*
 * Pins down when lifecycle hooks run and in which order, for activation, destruction, tree
 * changes, application events and engine teardown. Recorder and LifeRecorder components write
 * "name.hook" entries to the shared Journal; a test clears it, acts or steps frames, then compares
 * the entries in exact order. LifeRecorder leaves no per-frame update entries, which keeps the
 * lists short where only state changes matter. Script injects changes from inside an Update, and
 * BuildOnEnable injects them from inside an activation.
 */
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::Journal;
using testing_support::LifeRecorder;
using testing_support::MakeObject;
using testing_support::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Strings = std::vector<std::string>;

// A recorder that runs a script once, in its next Update.
class Script : public Recorder {
public:
    std::function<void()> once;

protected:
    void Update() override {
        Recorder::Update();
        // The function is moved out before it is called, so it runs once and may itself set a new
        // one. The base Update comes first, so "A.Update" is journaled ahead of whatever the
        // script causes.
        if (auto f = std::exchange(once, nullptr)) f();
    }
};

class LifecycleTest : public testing_support::EngineFixture {};

// Builds a child of another object when it is enabled, as a page builds its rows.
class BuildOnEnable : public MonoBehaviour {
public:
    // Must be set before the object is activated, because OnEnable dereferences it.
    GameObject* under = nullptr;
    GameObject* built = nullptr;

protected:
    void OnEnable() override {
        // OnEnable runs again at every reactivation; without this check a second child would be
        // built.
        if (built) return;
        built = MakeObject("Built", under->transform());
        built->AddComponent<LifeRecorder>();
    }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentAndStartWaitsForTheFrame) {
    GameObject* a = MakeObject("A");
    a->AddComponent<Recorder>();
    // No frame has run yet, so both hooks were called synchronously by AddComponent.
    EXPECT_THAT(Journal::Entries(), ElementsAre("A.Awake", "A.OnEnable"));
    Journal::Clear();
    Step();
    // Start comes before the fixed step of the first frame, and the second frame below shows it is
    // not repeated.
    EXPECT_THAT(Journal::Entries(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    Journal::Clear();
    Step();
    EXPECT_THAT(Journal::Entries(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledBehavioursWaitForActivation) {
    GameObject* parent = MakeObject("P", nullptr, false);
    // The child is active itself, but its inactive parent holds back even its Awake.
    GameObject* child = MakeObject("C", parent->transform());
    child->AddComponent<LifeRecorder>();
    GameObject* d = MakeObject("D");
    // A behaviour is disabled before it wakes by disabling its object first.
    d->SetActive(false);
    d->AddComponent<LifeRecorder>()->enabled(false);
    d->SetActive(true);
    Step(3);
    // Activating D wakes its disabled behaviour, but OnEnable and Start stay pending over three
    // frames.
    EXPECT_THAT(Journal::Entries(), ElementsAre("D.Awake"));

    Journal::Clear();
    parent->SetActive(true);
    EXPECT_THAT(Journal::Entries(), ElementsAre("C.Awake", "C.OnEnable"));
    d->GetComponent<LifeRecorder>()->enabled(true);
    Step();
    // The journal was not cleared after the parent's activation, so C's first two entries are
    // still there. Both Starts wait for the frame, in the order the behaviours were enabled.
    EXPECT_THAT(Journal::Entries(), ElementsAre("C.Awake", "C.OnEnable", "D.OnEnable", "C.Start", "D.Start"));
}

// An object made while its tree is being activated, under an object the activation has not reached
// yet (or under the one being enabled), is active with its tree.
TEST_F(LifecycleTest, ObjectsBuiltInOnEnableDuringAnActivationAreActiveWithTheirTree) {
    GameObject* root = MakeObject("P", nullptr, false);
    GameObject* first = MakeObject("First", root->transform());
    GameObject* later = MakeObject("Later", root->transform());
    auto* builder = first->AddComponent<BuildOnEnable>();
    // First precedes Later among the root's children, so its OnEnable adds a child to an object
    // that the activation has yet to visit.
    builder->under = later;
    auto* self = MakeObject("Self", root->transform())->AddComponent<BuildOnEnable>();
    // Here the new child goes under the very object whose OnEnable is running.
    self->under = self->gameObject();

    root->SetActive(true);
    ASSERT_TRUE(builder->built && self->built);
    EXPECT_TRUE(builder->built->activeInHierarchy());
    EXPECT_TRUE(self->built->activeInHierarchy());
    // One Awake and one OnEnable per built object: the activation must not enable the new children
    // a second time when it gets to them.
    EXPECT_THAT(Journal::Entries(), ElementsAre("Built.Awake", "Built.OnEnable", "Built.Awake", "Built.OnEnable"));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotRepeatAwakeOrStart) {
    GameObject* parent = MakeObject("P");
    parent->AddComponent<LifeRecorder>();
    MakeObject("C", parent->transform())->AddComponent<LifeRecorder>();
    // Lets Start run now, so that a second Start after the reactivation would show up in the
    // cleared journal.
    Step();
    Journal::Clear();
    parent->SetActive(false);
    EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    parent->SetActive(true);
    Step(2);
    // Parents come before their children in both directions.
    EXPECT_THAT(Journal::Entries(), ElementsAre("P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameButCountsAtOnce) {
    GameObject* parent = MakeObject("P");
    GameObject* a = MakeObject("A", parent->transform());
    GameObject* b = MakeObject("B", parent->transform());
    auto* script = a->AddComponent<Script>();
    b->AddComponent<Recorder>();
    Step();
    Ref<GameObject> bRef = b;
    Ref<Recorder> bRecorder = b->GetComponent<Recorder>();
    bool goneAtOnce = false;
    // Runs in A's Update, after the fixed step and before B's turn. That is why B still has its
    // FixedUpdate entry but no Update entry.
    script->once = [&] {
        Object::Destroy(b);
        // "B.OnD" matches both OnDisable and OnDestroy, so an empty result means no teardown hook
        // has run, although refs, child count and Find already treat B as gone.
        goneAtOnce = !bRef && !bRecorder && parent->transform()->childCount() == 1 &&
                     GameObject::Find("B") == nullptr && Journal::Matching("B.OnD").empty();
    };
    Journal::Clear();
    Step();
    EXPECT_TRUE(goneAtOnce);
    // B gets no further Update or LateUpdate; its teardown closes the frame.
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyImmediateDisablesTheWholeTreeBeforeAnyOnDestroy) {
    GameObject* root = MakeObject("Root");
    GameObject* p = MakeObject("P", root->transform());
    p->AddComponent<LifeRecorder>();
    MakeObject("C", p->transform())->AddComponent<LifeRecorder>();
    Journal::Clear();
    Object::DestroyImmediate(p);
    // Two passes over the tree: a hook in OnDestroy can count on the whole subtree being disabled
    // already.
    EXPECT_THAT(Journal::Entries(), ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(LifecycleTest, ObjectsThatNeverWokeAreDestroyedWithoutHooks) {
    GameObject* sleeper = MakeObject("S", nullptr, false);
    // The object is inactive, so Awake never runs, and without it neither OnDisable nor OnDestroy
    // is owed.
    sleeper->AddComponent<Recorder>();
    Object::Destroy(sleeper);
    Step();
    EXPECT_THAT(Journal::Entries(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* a = MakeObject("A");
    auto* recorder = a->AddComponent<LifeRecorder>();
    Object::Destroy(recorder);
    // No frame has passed: the lookup already leaves out a component that is only marked for
    // destruction.
    EXPECT_EQ(a->GetComponent<LifeRecorder>(), nullptr);
    Step();
    EXPECT_THAT(Journal::Entries(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(a->IsAlive());
}

TEST_F(LifecycleTest, TreeChangesInsideUpdateAreSafe) {
    GameObject* a = MakeObject("A");
    auto* script = a->AddComponent<Script>();
    GameObject* hidden = MakeObject("Hidden", nullptr, false);
    GameObject* x = MakeObject("X");
    x->AddComponent<LifeRecorder>();
    GameObject* y = MakeObject("Y", nullptr, false);
    y->AddComponent<LifeRecorder>();
    GameObject* z = MakeObject("Z");
    z->AddComponent<LifeRecorder>();
    Step();
    // Four changes within one Update: a new object, a move under an inactive parent, an activation
    // and a destruction. The first three call their hooks on the spot, while Z's teardown waits
    // for the end of the frame.
    script->once = [&] {
        MakeObject("N")->AddComponent<Recorder>();
        x->transform()->SetParent(hidden->transform());
        y->SetActive(true);
        Object::Destroy(z);
    };
    Journal::Clear();
    Step();
    // N gets no Update or LateUpdate in the frame that made it, since its Start has not run.
    EXPECT_THAT(Journal::Entries(), ElementsAre("A.FixedUpdate", "A.Update", "N.Awake", "N.OnEnable", "X.OnDisable",
                                                "Y.Awake", "Y.OnEnable", "A.LateUpdate", "Z.OnDisable", "Z.OnDestroy"));
    Journal::Clear();
    Step();
    // The pending Starts run before the fixed step, in the order N and Y were enabled.
    EXPECT_THAT(Journal::Entries(), ElementsAre("N.Start", "Y.Start", "A.FixedUpdate", "N.FixedUpdate", "A.Update",
                                                "N.Update", "A.LateUpdate", "N.LateUpdate"));
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryLiveBehaviour) {
    MakeObject("A")->AddComponent<Recorder>();
    GameObject* b = MakeObject("B");
    // A disabled behaviour that has woken still hears application events; the one on the inactive
    // object never woke and hears none.
    b->AddComponent<Recorder>()->enabled(false);
    MakeObject("Asleep", nullptr, false)->AddComponent<Recorder>();
    Journal::Clear();
    engine().ApplicationPause(true);
    engine().ApplicationFocus(false);
    engine().ApplicationQuit();
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("A.Pause(true)", "B.Pause(true)", "A.Focus(false)", "B.Focus(false)", "A.Quit", "B.Quit"));
}

TEST(EngineLifetimeTest, DestroyingTheEngineTearsDownEveryObjectAndANewOneStartsClean) {
    // There is no fixture here, so entries left by an earlier test must be cleared by hand.
    Journal::Clear();
    {
        Engine first;
        GameObject* keep = MakeObject("Kept");
        keep->AddComponent<LifeRecorder>();
        // Kept is created first but torn down last, after the objects of the ordinary scene.
        Object::DontDestroyOnLoad(keep);
        MakeObject("Plain")->AddComponent<LifeRecorder>();
        MakeObject("Asleep", nullptr, false)->AddComponent<LifeRecorder>();
    }
    // The filter "OnD" keeps OnDisable and OnDestroy and drops Awake and OnEnable. Asleep adds
    // nothing because it never woke.
    EXPECT_THAT(Journal::Matching("OnD"),
                ElementsAre("Plain.OnDisable", "Plain.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"));
    Engine second;
    EXPECT_EQ(Object::FindObjectOfType<LifeRecorder>(true), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
}

} // namespace
} // namespace engine
