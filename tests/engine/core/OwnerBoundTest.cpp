#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/OwnerBound.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace {

using testing_support::MakeObject;

class Owner : public MonoBehaviour {
public:
    int calls = 0;
};

class OwnerBoundTest : public testing_support::EngineFixture {
protected:
    Owner* owner = MakeObject("Owner")->AddComponent<Owner>();
    // What a pending callback holds on to; its expiry shows the capture was freed.
    std::shared_ptr<std::string> capture = std::make_shared<std::string>("captured");
};

TEST_F(OwnerBoundTest, RunsWhileTheOwnerLivesAndAnswersNothingOnceItIsDestroyed) {
    std::function<int(int)> doubled = BindTo(owner, [this, held = capture](int v) {
        ++owner->calls;
        return 2 * v;
    });
    EXPECT_EQ(doubled(4), 8);
    EXPECT_EQ(owner->calls, 1);

    const std::weak_ptr<std::string> watched = capture;
    capture.reset();
    Object::Destroy(owner->gameObject());
    // Destroyed but not yet freed: the callback no longer runs.
    EXPECT_EQ(doubled(5), 0);
    Step();
    // Freed at the end of the frame, with what the callback captured, though the callback is held.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(doubled(6), 0);
}

TEST_F(OwnerBoundTest, CapturesAreFreedWhenTheOwnerIsFreedWithTheCallbackStillPending) {
    const std::weak_ptr<std::string> watched = capture;
    bool ran = false;
    // The pending answer of a request or a download that outlives the scene.
    std::function<void()> pending = BindTo(owner, [&ran, held = std::move(capture)] { ran = !held->empty(); });
    Object::DestroyImmediate(owner->gameObject());
    EXPECT_TRUE(watched.expired());
    pending();
    EXPECT_FALSE(ran);
}

TEST_F(OwnerBoundTest, AnOwnerFreedByItsOwnCallbackKeepsTheCallAliveToItsEnd) {
    const std::weak_ptr<std::string> watched = capture;
    std::string seen;
    std::function<void()> closing = BindTo(owner, [this, &seen, held = std::move(capture)] {
        Object::DestroyImmediate(owner->gameObject());
        seen = *held; // still captured: the release waits for the call's end
    });
    closing();
    EXPECT_EQ(seen, "captured");
    EXPECT_TRUE(watched.expired());
}

TEST_F(OwnerBoundTest, ACallbackBoundToNoOwnerOrADestroyedOneNeverRuns) {
    bool ran = false;
    std::function<void()> none = BindTo(static_cast<Owner*>(nullptr), [&ran] { ran = true; });
    Object::Destroy(owner);
    std::function<void()> late = BindTo(owner, [&ran] { ran = true; });
    none();
    late();
    EXPECT_FALSE(ran);
}

TEST_F(OwnerBoundTest, AnEventDropsTheListenersOfADestroyedOwnerAndKeepsTheOthersInOrder) {
    Owner* other = MakeObject("Other")->AddComponent<Owner>();
    Event<int> event;
    std::string calls;
    event.Add([&](int v) { calls += "free" + std::to_string(v) + " "; });
    event.Add(owner, [&, held = capture](int v) { calls += "owned" + std::to_string(v) + " "; });
    event.Add(other, [&](int v) { calls += "other" + std::to_string(v) + " "; });
    EXPECT_EQ(event.Count(), 3u);
    event.Invoke(1);

    const std::weak_ptr<std::string> watched = capture;
    capture.reset();
    Object::Destroy(owner->gameObject());
    EXPECT_EQ(event.Count(), 2u);
    event.Invoke(2);
    Step();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(calls, "free1 owned1 other1 free2 other2 ");
}

// A listener that destroys the next listener's owner during the invocation: that one is skipped
// at once, as a removed listener is.
TEST_F(OwnerBoundTest, AListenerWhoseOwnerDiesDuringTheInvocationIsSkipped) {
    Owner* other = MakeObject("Other")->AddComponent<Owner>();
    Event<> event;
    std::string calls;
    event.Add(owner, [&] {
        calls += "first ";
        Object::Destroy(other->gameObject());
    });
    event.Add(other, [&] { calls += "second "; });
    event.Invoke();
    EXPECT_EQ(calls, "first ");
    EXPECT_EQ(event.Count(), 1u);
}

} // namespace
} // namespace engine
