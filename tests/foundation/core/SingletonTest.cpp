/*
 * Checks three ways to share a single instance: a scene component created on demand, a component
 * that outlives scenes, and a plain object built once even when threads race for it. Small probe
 * types derive from the templates, and the tests call Instance and IsLive around creation,
 * destruction and quitting. The counters in Service are static and outlive an engine, so tests
 * take a reading first and compare differences. Step lets a frame pass, which is when a destroyed
 * object is really gone.
 */
#include "foundation/core/FindInterfaces.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/SingletonC.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace SingletonProbe {

class Keeper : public Singleton<Keeper> {};
class Localizer : public MonoSingleton<Localizer> {};

class Service : public SingletonC<Service> {
public:
    // Atomic because the race test reaches them from several threads. These three are never set
    // back to zero.
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> initialised{0};
    static inline std::atomic<int> destroyed{0};
    // Threads that asked for Instance; Initial holds creation until the others arrived.
    static inline std::atomic<int> arrived{0};
    // A plain int is enough: it is written before the threads start and after they are joined. At
    // 0 the loop in Initial ends at once, so other tests are not held up.
    static inline int waitFor = 0;
    static inline bool selfSeenAsNull = false;

    Service() { ++constructed; }
    ~Service() override { ++destroyed; }
    // Stays -1 until Initial has run, then holds how many Initial runs came before this one.
    int initialisedBefore = -1;

private:
    // The post-increment stores the old count and raises the total in one atomic step. The loop
    // then keeps creation open, which gives the other threads time to ask for the instance while
    // it is still unfinished.
    void Initial() override {
        initialisedBefore = initialised++;
        // Re-enters Instance on the thread that is creating the object. The test expects null
        // here, so the object becomes visible to callers only after Initial is done.
        selfSeenAsNull = Instance() == nullptr;
        while (arrived < waitFor) std::this_thread::yield();
    }
};

// Stands outside the component hierarchy. Account joins both, so a search has to get from a
// component to this unrelated base.
struct IAccount {
    virtual ~IAccount() = default;
};
class Account : public engine::MonoBehaviour, public IAccount {};
class Script : public engine::MonoBehaviour {};

} // namespace SingletonProbe

namespace {

using namespace SingletonProbe;
using engine::LogType;
using testing_support::LogCapture;
using testing_support::MakeObject;

// Compared as whole strings, so the space at the end belongs to the expected text.
const char* const kCreated =
    "[Singleton] An instance of SingletonProbe.Keeper is needed in the scene, so 'SingletonProbe.Keeper' was created ";
const char* const kQuitting =
    "[Singleton] Instance SingletonProbe.Keeper already destroyed on application quit.Won't create again - returning null.";

// Each comparison adds 0 or 1. A message with extra text before or after does not count.
size_t CountExact(const LogCapture& log, LogType type, const std::string& text) {
    size_t n = 0;
    for (const auto& e : log.Entries()) n += e.type == type && e.message == text;
    return n;
}

class SingletonTest : public testing_support::EngineFixture {};

TEST_F(SingletonTest, MissingInstanceIsCreatedOnceWithItsFullTypeNameAndOneInformationLine) {
    LogCapture log;
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) SingletonProbe.Keeper");
    // The second call must return the same object and add no line, hence the total of one entry
    // below.
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(CountExact(log, LogType::Log, kCreated), 1u);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(Keeper::IsLive());
}

TEST_F(SingletonTest, InactiveInstanceInTheActiveSceneIsTakenInsteadOfCreatingOne) {
    auto* holder = MakeObject("Holder");
    // The component's own object is inactive while its parent is active. An empty log afterwards
    // shows that nothing was created.
    auto* inactive = MakeObject("Inactive", holder->transform(), false)->AddComponent<Keeper>();
    LogCapture log;
    EXPECT_EQ(Keeper::Instance(), inactive);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SingletonTest, DestroyingTheSharedOrAnotherInstanceClearsItUntilTheNextAccess) {
    Keeper* a = MakeObject("A")->AddComponent<Keeper>();
    Keeper* b = MakeObject("B")->AddComponent<Keeper>();
    // IsLive does not search the scene: two components exist, yet it is false until Instance has
    // picked one.
    EXPECT_FALSE(Keeper::IsLive());  // nothing asked yet
    ASSERT_EQ(Keeper::Instance(), a);

    // A second, never-shared T also clears the shared instance when destroyed.
    engine::Object::Destroy(b->gameObject());
    Step();
    EXPECT_FALSE(Keeper::IsLive());
    // The shared pointer was cleared but the object behind it still exists, so the next access
    // finds it again.
    EXPECT_EQ(Keeper::Instance(), a);

    engine::Object::Destroy(a->gameObject());
    // Checked before the Step: IsLive must turn false as soon as destruction is requested, not a
    // frame later.
    EXPECT_FALSE(Keeper::IsLive());
    Step();
    LogCapture log;
    Keeper* created = Keeper::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "(singleton) SingletonProbe.Keeper");
    EXPECT_EQ(CountExact(log, LogType::Log, kCreated), 1u);
}

TEST_F(SingletonTest, AfterQuittingBeginsInstanceIsNullWithAWarningOnEveryCall) {
    Keeper::Instance();
    EXPECT_TRUE(Keeper::IsLive());
    engine::Application::Quit();
    Step();
    LogCapture log;
    // A destruction hook that asks IsLive before Instance() is not handed a null instance.
    EXPECT_FALSE(Keeper::IsLive());
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    // One warning for each refused Instance call. The IsLive call above adds none.
    EXPECT_EQ(CountExact(log, LogType::Warning, kQuitting), 2u);
}

TEST_F(SingletonTest, QuittingBeforeTheFirstAccessStillRefuses) {
    engine::Application::MarkQuitting();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    // The search includes inactive objects, so null proves that the refusal left no object behind.
    EXPECT_EQ(engine::Object::FindObjectOfType<Keeper>(true), nullptr);
}

// Uses no fixture because it builds its own engines. The inner scope ends the first one before the
// second starts, with the singletons left in their worst state: one destroyed, one refusing
// because of the quit.
TEST(SingletonEngineChange, EveryNewEngineStartsWithCleanSingletons) {
    const int builtBefore = Service::constructed;
    const int destroyedBefore = Service::destroyed;
    {
        engine::Engine first;
        Keeper::Instance();
        Localizer::Instance();
        engine::Object::Destroy(Localizer::Instance()->gameObject());
        first.Tick(0.02f);
        ASSERT_NE(Service::Instance(), nullptr);
        engine::Application::MarkQuitting();
        EXPECT_EQ(Keeper::Instance(), nullptr);
        EXPECT_FALSE(Localizer::IsLive());
    }
    engine::Engine second;
    EXPECT_NE(Keeper::Instance(), nullptr);
    // Asked before any Instance call on this engine. For this template IsLive means that access is
    // not refused, whereas Keeper reports false until an instance has been taken.
    EXPECT_TRUE(Localizer::IsLive());
    EXPECT_NE(Localizer::Instance(), nullptr);
    EXPECT_EQ(Service::destroyed, destroyedBefore + 1);
    ASSERT_NE(Service::Instance(), nullptr);
    // One object for each engine: the first was destroyed with the change, the second was built
    // just above.
    EXPECT_EQ(Service::constructed, builtBefore + 2);
}

TEST_F(SingletonTest, SingletonCIsCreatedExactlyOnceUnderARaceAndIsNullInsideItsOwnInitial) {
    constexpr int kThreads = 8;
    const int builtBefore = Service::constructed;
    Service::arrived = 0;
    // Each thread counts itself before asking, so creation goes on only after seven of the eight
    // have done so.
    Service::waitFor = kThreads - 1;
    // Sized up front, so each thread writes its own element without a lock and the storage never
    // moves.
    std::vector<Service*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop variable changes while the thread runs.
        threads.emplace_back([&, i] {
            ++Service::arrived;
            seen[i] = Service::Instance();
        });
    }
    for (auto& t : threads) t.join();
    Service::waitFor = 0;

    EXPECT_EQ(Service::constructed, builtBefore + 1);
    ASSERT_NE(seen[0], nullptr);
    for (Service* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(Service::Instance(), seen[0]);
    EXPECT_TRUE(Service::selfSeenAsNull);
    // Initial ran once for this object, after construction.
    EXPECT_EQ(Service::initialised, seen[0]->initialisedBefore + 1);
}

TEST_F(SingletonTest, MonoSingletonIsCreatedUnderItsShortNameAcrossScenesAndRefusesOnceDestroyed) {
    LogCapture log;
    Localizer* created = Localizer::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "Localizer");
    EXPECT_EQ(created->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Localizer::Instance(), created);
    EXPECT_EQ(log.Entries().size(), 0u);

    engine::Object::Destroy(created->gameObject());
    Step();
    EXPECT_FALSE(Localizer::IsLive());
    // Unlike Singleton, which creates a new object after a destruction, this template refuses for
    // the rest of the engine's life.
    EXPECT_EQ(Localizer::Instance(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<Localizer>(true), nullptr);
}

// Only an instance that the template creates goes to the lasting scene. One placed by hand stays
// where it was and would go with its scene.
TEST_F(SingletonTest, MonoSingletonFoundInTheSceneIsNotMovedAcrossScenes) {
    auto* placed = MakeObject("Placed")->AddComponent<Localizer>();
    EXPECT_EQ(Localizer::Instance(), placed);
    EXPECT_NE(placed->gameObject()->scene().name(), "DontDestroyOnLoad");
}

// The result is a list, not a set: callers must expect the same pointer more than once. With
// inactive objects included, the parent's Script gives account and hidden, then the child's
// Account gives account again.
TEST_F(SingletonTest, FindInterfacesListsAComponentOncePerScriptOnItsObjectOrAnAncestor) {
    auto* parent = MakeObject("Parent");
    parent->AddComponent<Script>();
    auto* child = MakeObject("Child", parent->transform());
    auto* account = child->AddComponent<Account>();
    auto* hidden = MakeObject("Hidden", parent->transform(), false)->AddComponent<Account>();

    // Parent's Script and Child's Account each list Child's account.
    EXPECT_EQ(FindInterfaces::Find<IAccount>(false), (std::vector<IAccount*>{account, account}));
    // The inactive one is reached only from the parent's script.
    EXPECT_EQ(FindInterfaces::Find<IAccount>(true), (std::vector<IAccount*>{account, hidden, account}));
}

} // namespace
