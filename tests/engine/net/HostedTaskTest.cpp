#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>

namespace engine {
namespace {

using testing_support::LoopbackServer;
using testing_support::RecordedRequest;
using testing_support::Reply;

// A behaviour whose own task writes into it after an awaited request.
struct Host : MonoBehaviour {
    int* resumed = nullptr; // kept outside the host: counts resumptions into it
    std::string body;
    Task<int> Fetch(std::string url) {
        auto request = WebRequest::Get(url);
        co_await request->SendWebRequest();
        ++*resumed;
        body = request->downloadHandler()->text();
        co_return 5;
    }
};

struct Seen {
    int value = -1;
    bool cancelled = false;
    bool done = false;
};

// An awaiter elsewhere (a free task): it reads the outcome of the host's task.
Task<void> Watch(Task<int> task, Seen* seen) {
    seen->value = co_await task;
    seen->cancelled = task.IsCancelled();
    seen->done = true;
}

class HostedTaskTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<bool> {
protected:
    HostedTaskTest() {
        // The answer waits until the test lets it go, so the host's task is
        // suspended on the request whatever the test does meanwhile.
        server.On("GET", "/slow", [this](const RecordedRequest&) {
            arrived = true;
            release.wait();
            return Reply(200, "late");
        });
    }
    void TearDown() override {
        Answer();
        EngineFixture::TearDown();
    }
    void Answer() {
        if (!answered) letGo.set_value();
        answered = true;
    }
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            Step();
            testing_support::AwaitLoopback();
        }
        return done();
    }

    std::promise<void> letGo;
    std::shared_future<void> release = letGo.get_future().share();
    bool answered = false;
    std::atomic<bool> arrived{false};
    LoopbackServer server;
};

// A host destroyed while its task awaits the request is never resumed into,
// and the awaiter sees the cancellation; a live host's task runs to its end.
TEST_P(HostedTaskTest, TheTaskEndsWithItsHost) {
    const bool destroyHost = GetParam();
    int resumed = 0;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->resumed = &resumed;
    Seen seen;
    Task<int> task = host->StartTask(host->Fetch(server.BaseUrl() + "/slow"));
    Watch(task, &seen);
    ASSERT_TRUE(StepUntil([&] { return arrived.load(); }));
    if (destroyHost) {
        Object::Destroy(host->gameObject());
        Step();
    }
    Answer();
    ASSERT_TRUE(StepUntil([&] { return seen.done; }));
    EXPECT_EQ(resumed, destroyHost ? 0 : 1);
    EXPECT_EQ(task.IsCancelled(), destroyHost);
    EXPECT_EQ(seen.cancelled, destroyHost);
    EXPECT_EQ(seen.value, destroyHost ? 0 : 5);
    if (!destroyHost) {
        EXPECT_EQ(host->body, "late");
    }
}

INSTANTIATE_TEST_SUITE_P(HostDestroyedOrAlive, HostedTaskTest, ::testing::Bool());

} // namespace
} // namespace engine
