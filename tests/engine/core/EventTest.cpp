/*
 * Checks what happens when a listener changes its event's list in the middle of an Invoke.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {

TEST(EventTest, ListenersAddedOrRemovedDuringInvokeWaitForTheNextInvoke) {
    Event<int> event;
    std::vector<int> calls;
    ListenerId second = 0;
    event.Add([&](int v) {
        calls.push_back(v);
        event.Remove(second);
        event.Add([&](int w) { calls.push_back(100 + w); });
    });
    second = event.Add([&](int v) { calls.push_back(-v); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // The second listener was skipped at once; the one added during Invoke(1) now gives 100 + 2,
    // while the one added during this call waits.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
    event.RemoveAll();
    event.Invoke(3);
    EXPECT_EQ(calls.size(), 3u);
}

} // namespace engine
