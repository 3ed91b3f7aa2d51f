/*
 * Runs awaited requests against a loopback server, once from a coroutine hosted by a behaviour and
 * once from a free task. The tests drive the engine frame by frame: they start the routine, then
 * step until a flag or the task reports the end, and read what was stored after the await.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

using testing_support::LoopbackServer;
using testing_support::Reply;

class WebRequestAwaitTest : public testing_support::EngineFixture {
protected:
    // Steps frames until the condition holds; the socket's other side needs a
    // moment of real time between frames.
    bool StepUntil(const std::function<bool()>& done) {
        // The cap turns a request that never finishes into a failed assertion at the caller
        // instead of a hanging run.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Step();
            testing_support::AwaitLoopback();
        }
        return done();
    }

    LoopbackServer server;
};

struct Fetcher : MonoBehaviour {
    std::string body;
    long long status = 0;
    bool done = false;
    IEnumerator Fetch(std::string url) {
        auto request = WebRequest::Get(url);
        co_await request->SendWebRequest();
        body = request->downloadHandler()->text();
        status = request->responseCode();
        done = true;
    }
};

Task<std::string> FetchText(std::string url) {
    auto request = WebRequest::Get(url);
    co_await request->SendWebRequest();
    co_return request->downloadHandler()->text() + " on main thread: " +
        (MainThread::IsMainThread() ? "yes" : "no");
}

TEST_F(WebRequestAwaitTest, RoutinesAndTasksAwaitARequestAndResumeOnTheMainThread) {
    server.On("GET", "/hello", Reply(200, "hi"));
    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartCoroutine(fetcher->Fetch(server.BaseUrl() + "/hello"));
    Task<std::string> task = FetchText(server.BaseUrl() + "/hello");
    // Sending returns before the answer is taken in, so nothing after the await has run until
    // frames are stepped.
    EXPECT_FALSE(fetcher->done);
    ASSERT_TRUE(StepUntil([&] { return fetcher->done && task.IsCompleted(); }));
    EXPECT_EQ(fetcher->body, "hi");
    EXPECT_EQ(fetcher->status, 200);
    EXPECT_EQ(task.Result(), "hi on main thread: yes");
}

TEST_F(WebRequestAwaitTest, ARoutineWhoseHostDiesWhileWaitingEndsSilently) {
    server.On("GET", "/slow", Reply(200, "late").WithDelay(std::chrono::milliseconds(200)));
    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartCoroutine(fetcher->Fetch(server.BaseUrl() + "/slow"));
    Ref<Fetcher> ref(fetcher);
    // The answer is held back for 200 ms, so the host is gone before it can arrive.
    Object::Destroy(fetcher->gameObject());
    Step();
    EXPECT_FALSE(ref);
    // This request starts later and has the same delay. Stepping until it completes also gives the
    // first answer time to arrive, so a resumption into the destroyed host would show up here.
    Task<std::string> after = FetchText(server.BaseUrl() + "/slow");
    ASSERT_TRUE(StepUntil([&] { return after.IsCompleted(); }));
}

} // namespace
} // namespace engine
