/*
 * Runs database clients against an in-process service over loopback and compares what their
 * listeners and tasks report with the service's own tree. A test seeds the tree, adds listeners
 * that turn each report into a string, then runs frames through the Await helpers until enough has
 * arrived. Reports are expected only inside those frames, so a test waits before it compares. The
 * fixture's two flags, shared by the helpers and the recording listeners, catch a report that
 * comes at another time or on another thread.
 */
#include "engine/platform/DatabaseReference.h"
#include "engine/platform/RealtimeDatabase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackDatabase.h"
#include "tests/support/NetworkWait.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::DatabaseEventArgs;
using engine::DatabaseReference;
using engine::JsonValue;
using engine::RealtimeDatabase;
using Strings = std::vector<std::string>;

// Bounds each wait: 20000 frames of about a millisecond give a condition some 20 seconds before
// the wait gives up and returns false.
constexpr int kFrames = 20000; // each frame waits about a millisecond for the service

// Two parents at an in-process service; each test's client talks to it over loopback.
class RealtimeDatabaseTest : public testing_support::EngineFixture {
protected:
    RealtimeDatabaseTest() {
        SetFrameWait(&testing_support::AwaitLoopback);
        service.AddParent("token-a", "pa");
        service.AddParent("token-b", "pb");
    }

    // The token is part of the address, so the two parents get a client each, while a second call
    // with the same token returns the client already there. Several tests drop the returned
    // pointer at once and still expect reports.
    std::shared_ptr<RealtimeDatabase> Client(const std::string& token) {
        auto db = RealtimeDatabase::Instance(service.Address() + "?" + token); // one instance per address
        db->AuthToken(token);
        return db;
    }

    // Records the reports of a listener as "key json" (or "error: text"), checking they arrive inside a frame.
    std::function<void(const DatabaseEventArgs&)> Into(Strings& reports) {
        // The listener holds a reference to the vector, not a copy, so the vector must be alive
        // whenever frames run.
        return [this, &reports](const DatabaseEventArgs& args) {
            // The flag is set here and never cleared, so one check at the end of a test covers the
            // reports of all its recording listeners.
            if (!ticking || std::this_thread::get_id() != mainThread) outsideTick = true;
            // A refused subscription carries an error in place of data, so the snapshot is read
            // only when there is none. A child m1 holding the text one is recorded as m1 "one",
            // with the quotes of its JSON.
            reports.push_back(args.DatabaseError ? "error: " + *args.DatabaseError
                                                 : args.Snapshot.Key() + " " + args.Snapshot.GetRawJsonValue());
        };
    }

    // Marks the span in which reports may arrive. Frames run through RunUntil directly would leave
    // ticking false, and each report in them would count as outside a tick.
    bool Await(const std::function<bool()>& condition) {
        ticking = true;
        const bool met = RunUntil(condition, kFrames);
        ticking = false;
        return met;
    }
    // Waits for at least this many reports. More may have come by then, which the comparison of
    // the whole list afterwards shows.
    bool AwaitCount(const Strings& reports, std::size_t count) {
        return Await([&] { return reports.size() >= count; });
    }
    // Completed includes faulted: a refused write ends this wait too, and its error appears when
    // Result is called.
    template <typename T>
    bool AwaitTask(const engine::Task<T>& task) {
        return Await([&] { return task.IsCompleted(); });
    }

    // Writes straight into the service's tree, past any client and its token. The ASSERT ends only
    // this helper when it fails; the calling test goes on.
    void Seed(const std::string& path, const JsonValue& value) {
        std::string error;
        ASSERT_TRUE(service.Tree().Set(path, value, error)) << error;
    }

    testing_support::LoopbackDatabase service;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool ticking = false;
    bool outsideTick = false;
};

// The children are seeded as m2, m3, m1 to show that the first reports follow the keys and not the
// order of seeding.
TEST_F(RealtimeDatabaseTest, ChildAddedReportsThreeChildrenOnceInKeyOrderThenAPushedFourthInsideTicksOnly) {
    Seed("messages/c1", {{"m2", "two"}, {"m3", "three"}, {"m1", "one"}});
    Strings reports;
    Client("token-a")->Reference("messages/c1").ChildAdded().Add(Into(reports));
    // The push has to wait for the first three, or the fourth child could be part of the starting
    // state instead of a later addition.
    ASSERT_TRUE(AwaitCount(reports, 3));
    std::string error;
    // The service makes up the key of a pushed child, so it is kept here to build the expected
    // text.
    const std::string key = *service.Tree().Push("messages/c1", "four", error);
    ASSERT_TRUE(AwaitCount(reports, 4));
    EXPECT_EQ(reports, (Strings{"m1 \"one\"", "m2 \"two\"", "m3 \"three\"", key + " \"four\""}));
    EXPECT_FALSE(outsideTick);
}

TEST_F(RealtimeDatabaseTest, ChildChangedWhenAMemberWritesItsStatusAndValueOfObjectAndAbsentNodes) {
    Seed("members/c1/pa", {{"username", "A"}, {"status", "offline"}});
    Seed("inbox_notification/pb", {{"last_updated", "7"}});
    auto watcher = Client("token-b");
    Strings changed, inbox, absent;
    watcher->Reference("members/c1").ChildChanged().Add(Into(changed));
    watcher->Reference("inbox_notification/pb").ValueChanged().Add(Into(inbox));
    watcher->Reference("interaction/c1").ValueChanged().Add(Into(absent));
    // A ChildChanged listener has nothing to report at first. The first reports of the two value
    // listeners, added after it, stand for its subscription being up before the write.
    ASSERT_TRUE(AwaitCount(absent, 1));
    ASSERT_TRUE(AwaitCount(inbox, 1));

    auto write = Client("token-a")->Reference("members/c1").Child("pa/status").SetValueAsync("online");
    ASSERT_TRUE(AwaitCount(changed, 1));
    // The change and the write's own completion may arrive in either order, so frames are run only
    // if the write is still open.
    EXPECT_TRUE(write.IsCompleted() || AwaitTask(write));
    EXPECT_FALSE(write.IsFaulted());
    // Only the status was written, yet the report carries the whole child pa, with its fields in
    // key order.
    EXPECT_EQ(changed, Strings{R"(pa {"status":"online","username":"A"})"});
    EXPECT_EQ(inbox, Strings{R"(pb {"last_updated":"7"})"});
    // A node that does not exist still gives one report: the last part of its path as key, and
    // null as value.
    EXPECT_EQ(absent, Strings{"c1 null"});
    EXPECT_FALSE(outsideTick);
}

TEST_F(RealtimeDatabaseTest, ADropReportsDisconnectedWritesTheOfflineValueAndTheReconnectReplaysTheState) {
    Seed("members/c1/pb", {{"status", "online"}});
    auto member = Client("token-a");
    const DatabaseReference status = member->Reference("members/c1/pa/status");
    Strings connected, members;
    member->Reference(".info/connected").ValueChanged().Add(Into(connected));
    member->Reference("members/c1").ChildAdded().Add(Into(members));
    // The listener is told false before the connection is up, so the test waits for the latest
    // report to be true, not just for a first one.
    ASSERT_TRUE(Await([&] { return !connected.empty() && connected.back() == "connected true"; }));
    // The offline value is registered before online is written. The other way round, a connection
    // lost between the two would leave the member online.
    auto offline = status.OnDisconnect().SetValue("offline");
    auto online = status.SetValueAsync("online");
    ASSERT_TRUE(AwaitTask(online));
    ASSERT_TRUE(AwaitTask(offline));
    // Two members by now: pb from the seed and pa, which came into being with the write of its
    // status.
    ASSERT_TRUE(AwaitCount(members, 2));

    Strings seen;
    Client("token-b")->Reference("members/c1").ChildChanged().Add(Into(seen));
    Client("token-b")->Reference("members/c1/pb/status").ValueChanged().Add(Into(seen));
    ASSERT_TRUE(AwaitCount(seen, 1)); // the value's first report: its subscriptions are up
    seen.clear();

    ASSERT_EQ(service.Tree().Drop("pa"), 1u);
    ASSERT_TRUE(AwaitCount(seen, 1));
    // Just one entry: the value listener on pb's status shares this list and stays silent, since
    // only pa changed.
    EXPECT_EQ(seen, Strings{R"(pa {"status":"offline"})"});
    ASSERT_TRUE(Await([&] { return connected.size() >= 4; }));
    EXPECT_EQ(connected, (Strings{"connected false", "connected true", "connected false", "connected true"}));
    // The renewed subscription reports the current state again, and "online" can be written again.
    ASSERT_TRUE(AwaitCount(members, 4));
    // The first two entries date from before the drop. Those after it are the replay, in key order
    // and with the offline value the drop wrote.
    EXPECT_EQ(Strings(members.begin() + 2, members.end()),
              (Strings{R"(pa {"status":"offline"})", R"(pb {"status":"online"})"}));
    auto again = status.SetValueAsync("online");
    ASSERT_TRUE(AwaitCount(seen, 2));
    EXPECT_EQ(seen.back(), R"(pa {"status":"online"})");
    EXPECT_FALSE(again.IsFaulted());

    // The on-disconnect value stays registered: a second drop writes it again.
    ASSERT_EQ(service.Tree().Drop("pa"), 1u);
    ASSERT_TRUE(AwaitCount(seen, 3));
    EXPECT_EQ(seen.back(), R"(pa {"status":"offline"})");
    EXPECT_FALSE(outsideTick);
}

// No other path is read or written, so the listener on the connection state has to bring the
// connection up by itself.
TEST_F(RealtimeDatabaseTest, TheConnectionStateAloneConnectsAndAStoppedServiceReportsFalse) {
    Strings connected;
    Client("token-a")->Reference(".info/connected").ValueChanged().Add(Into(connected));
    ASSERT_TRUE(AwaitCount(connected, 2));
    service.Stop();
    ASSERT_TRUE(AwaitCount(connected, 3));
    EXPECT_EQ(connected, (Strings{"connected false", "connected true", "connected false"}));
    EXPECT_FALSE(outsideTick);
}

TEST_F(RealtimeDatabaseTest, AParentIsRefusedAnotherParentsStatusAndInbox) {
    // The inbox holds data, so the refusals below can't be mistaken for a missing node.
    Seed("inbox_notification/pb", {{"last_updated", "1"}});
    auto db = Client("token-a");
    auto write = db->Reference("members/c1/pb/status").SetValueAsync("offline");
    auto read = db->Reference("inbox_notification/pb").GetValueAsync();
    Strings inbox;
    db->Reference("inbox_notification/pb").ValueChanged().Add(Into(inbox));
    // A refused subscription reports to its listener once, as an error, so this wait ends although
    // no data arrives.
    ASSERT_TRUE(AwaitCount(inbox, 1));
    ASSERT_TRUE(AwaitTask(write));
    ASSERT_TRUE(AwaitTask(read));
    EXPECT_THROW(write.Result(), engine::DatabaseException);
    EXPECT_THROW(read.Result(), engine::DatabaseException);
    EXPECT_EQ(inbox, Strings{"error: permission denied: sub inbox_notification/pb"});
    // The refusals stand in the order of the calls: set, get, sub.
    EXPECT_EQ(service.Refusals(),
              (Strings{"set members/c1/pb/status", "get inbox_notification/pb", "sub inbox_notification/pb"}));
    // The refused write left no trace: the path reads as null.
    EXPECT_EQ(service.Tree().Get("members/c1/pb/status"), JsonValue(nullptr));
}

TEST_F(RealtimeDatabaseTest, GetValueAsyncCompletesWithTheChildrenAndABadRawValueFaults) {
    Seed("action/c1", {{"b", {{"isActive", true}}}, {"a", {{"isActive", false}}}});
    auto db = Client("token-a");
    auto read = db->Reference("action/c1").GetValueAsync();
    ASSERT_TRUE(AwaitTask(read));
    ASSERT_FALSE(read.IsFaulted());
    Strings children;
    for (const auto& child : read.Result().Children()) children.push_back(child.Key() + " " + child.GetRawJsonValue());
    EXPECT_EQ(children, (Strings{R"(a {"isActive":false})", R"(b {"isActive":true})"}));
    // No frame runs between the call and Result, so the malformed text has to fault the task
    // without an answer from the service.
    EXPECT_THROW(db->Reference("members/c1/pa/status").SetRawJsonValueAsync("{not json").Result(),
                 engine::DatabaseException);
    // A raw value is JSON text, so a string needs its own quotes inside the literal; the tree then
    // holds the plain text online.
    auto raw = db->Reference("members/c1/pa/status").SetRawJsonValueAsync(R"("online")");
    ASSERT_TRUE(AwaitTask(raw));
    EXPECT_EQ(service.Tree().Get("members/c1/pa/status"), "online");
}

TEST_F(RealtimeDatabaseTest, NoReportReachesAListenerAfterItsOwnerWasDestroyed) {
    auto db = Client("token-a");
    auto* owner = engine::GameObject::Create("listener");
    Strings owned, free;
    db->Reference("messages/c1").ChildAdded().Add(owner, Into(owned));
    // A second listener without an owner shows when a message has arrived. Without it, silence
    // from the first could just mean that the message is still on its way.
    db->Reference("messages/c1").ChildAdded().Add(Into(free));
    std::string error;
    service.Tree().Push("messages/c1", "first", error);
    ASSERT_TRUE(AwaitCount(owned, 1));
    ASSERT_TRUE(AwaitCount(free, 1));
    engine::Object::DestroyImmediate(owner);
    service.Tree().Push("messages/c1", "second", error);
    ASSERT_TRUE(AwaitCount(free, 2)); // the second message has arrived
    EXPECT_EQ(owned.size(), 1u);
}

TEST_F(RealtimeDatabaseTest, ARemovedListenerGetsNothingMoreAndAListenerMayRemoveItself) {
    auto db = Client("token-a");
    auto listeners = db->Reference("messages/c1").ChildAdded();
    Strings removed, once, kept;
    const engine::ListenerId id = listeners.Add(Into(removed));
    // The listener needs its own id, which Add returns only after the lambda is built. Capturing
    // the variable by reference works because reports wait for a frame, and by then it is set.
    engine::ListenerId self = 0;
    self = listeners.Add([&](const DatabaseEventArgs& args) {
        once.push_back(args.Snapshot.Key());
        listeners.Remove(self);
    });
    // Added after the listener that removes itself, so its two reports also show that a removal
    // during a report makes the next listener miss nothing.
    listeners.Add(Into(kept));
    listeners.Remove(id);
    std::string error;
    service.Tree().Push("messages/c1", 1, error);
    service.Tree().Push("messages/c1", 2, error);
    ASSERT_TRUE(AwaitCount(kept, 2));
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(once.size(), 1u);
}

} // namespace
