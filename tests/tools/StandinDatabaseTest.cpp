#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/platform/DatabaseConnection.h"
#include "engine/platform/DatabaseReference.h"
#include "engine/platform/RealtimeDatabase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace tools_testing {
namespace {

using engine::DatabaseEventArgs;
using engine::JsonValue;
using engine::RealtimeDatabase;
using Json = nlohmann::json;
using Strings = std::vector<std::string>;

// At that rate a wait gives up after roughly 20 seconds, so a lost event fails the test instead of
// hanging it.
constexpr int kFrames = 20000; // each frame waits about a millisecond for the stand-in
constexpr const char* kControl = "control-secret";

struct Parent {
    std::string token;
    std::string id;
};

// The stand-in as a process with its realtime database and control route; the address is the
// one it wrote into the app's settings.
class StandinDatabaseTest : public testing_support::EngineFixture {
protected:
    StandinDatabaseTest()
        : standin(folder.path() / "data", folder.path() / "requests.log",
                  {"--control-token", kControl, "--app-settings", VORLEX_SETTINGS, "--app-settings-out",
                   (folder.path() / "settings.json").string()}) {
        SetFrameWait(&testing_support::AwaitLoopback);
        const Json settings = Json::parse(std::ifstream(folder.path() / "settings.json"), nullptr, false);
        address = settings.value("realtime_db_development", "");
        production = settings.value("realtime_db_production", "");
    }

    Parent SignUp(const std::string& name) {
        auto client = standin.Client();
        // The name goes into the form body unescaped, so it must not contain characters such as
        // '&', '=' or '+'.
        const Json answer = Send(*client, "POST", "/api/users", "", "username=" + name + "&password=Secret1",
                                 "application/x-www-form-urlencoded")
                                .json();
        return {answer.value("token", ""), answer.value("_id", "")};
    }

    // Merges the HTTP status into the answer's JSON object, so a caller can check "status" and
    // fields such as "data" or "key" on one value. An answer that is not an object comes back
    // without a status.
    Json Control(const Json& request, const std::string& token = kControl) {
        auto client = standin.Client();
        const Answer answer = Send(*client, "POST", "/control/rtdb", token, request.dump());
        Json body = answer.json();
        if (body.is_object()) body["status"] = answer.status;
        return body;
    }

    // A client of its own address for each parent (one instance per address).
    std::shared_ptr<RealtimeDatabase> Client(const Parent& parent) {
        // The id in the query makes the address differ per parent. Calling this again for the same
        // parent yields the same instance, which the reconnect test relies on to send a
        // subscription and a read over one client.
        auto db = RealtimeDatabase::Instance(address + "?" + parent.id);
        db->AuthToken(parent.token);
        return db;
    }

    // Writes an event as the snapshot's key, a space and its raw JSON, for example "c1 null", or
    // as "error: ..." when the subscription fails. The list is captured by reference, so it must
    // still exist whenever an event is delivered.
    static std::function<void(const DatabaseEventArgs&)> Into(Strings& reports) {
        return [&reports](const DatabaseEventArgs& args) {
            reports.push_back(args.DatabaseError ? "error: " + *args.DatabaseError
                                                 : args.Snapshot.Key() + " " + args.Snapshot.GetRawJsonValue());
        };
    }
    // Succeeds at `count` or more, so the tests compare the whole list afterwards to notice
    // surplus events.
    bool AwaitCount(const Strings& reports, std::size_t count) {
        return RunUntil([&] { return reports.size() >= count; }, kFrames);
    }

    // Must stay ahead of the process: the process's arguments are built from this folder's path,
    // and members are destroyed in reverse order, so the folder outlives the process.
    TempFolder folder;
    StandinProcess standin;
    std::string address;
    std::string production;
};

TEST_F(StandinDatabaseTest, TheSettingsNameTheDatabaseAndTheControlRouteTakesOnlyItsToken) {
    ASSERT_GT(standin.port(), 0);
    EXPECT_EQ(address.rfind("ws://127.0.0.1:", 0), 0u) << address;
    EXPECT_EQ(address.back(), '/');
    EXPECT_EQ(production, address);
    EXPECT_EQ(Control({{"op", "get"}, {"path", "members/c1"}}, "wrong")["status"], 401);
    EXPECT_EQ(Control({{"op", "get"}, {"path", "members/c1"}}, "")["status"], 401);
    EXPECT_EQ(Control({{"op", "set"}, {"path", "a/../b"}, {"data", 1}})["status"], 400);
    EXPECT_EQ(Control({{"op", "rename"}, {"path", "a"}})["status"], 400);
    EXPECT_EQ(Control({{"op", "set"}, {"path", "members/c1/x"}, {"data", 1}})["status"], 200);
    // Setting the deeper path created its parent, which now reads as an object with the one child.
    EXPECT_EQ(Control({{"op", "get"}, {"path", "members/c1"}})["data"], (Json{{"x", 1}}));
}

TEST_F(StandinDatabaseTest, SubscriptionsReportTheStateThenChangesAndAParentIsRefusedAnotherParentsNodes) {
    const Parent ann = SignUp("ann");
    const Parent bob = SignUp("bob");
    Strings keys;
    // The service chooses the keys of pushed children, so they are kept to build the expected
    // reports.
    for (int i = 0; i < 3; ++i) keys.push_back(Control({{"op", "push"}, {"path", "messages/c1"}, {"data", i}})["key"]);
    // Ann's record has to exist before she subscribes; her later write of the status then counts
    // as a change of an existing child.
    Control({{"op", "set"}, {"path", "members/c1/" + ann.id}, {"data", {{"username", "Ann"}, {"status", "offline"}}}});
    Control({{"op", "set"}, {"path", "inbox_notification/" + bob.id}, {"data", {{"last_updated", "9"}}}});

    auto db = Client(ann);
    Strings messages, changed, absent, foreign;
    db->Reference("messages/c1").ChildAdded().Add(Into(messages));
    db->Reference("members/c1").ChildChanged().Add(Into(changed));
    db->Reference("interaction/c1").ValueChanged().Add(Into(absent));
    db->Reference("inbox_notification/" + bob.id).ValueChanged().Add(Into(foreign));
    ASSERT_TRUE(AwaitCount(messages, 3));
    ASSERT_TRUE(AwaitCount(absent, 1));
    // Pushed only after the three stored messages have been reported, so the fourth report can
    // only come from the live subscription.
    keys.push_back(Control({{"op", "push"}, {"path", "messages/c1"}, {"data", 3}})["key"]);
    ASSERT_TRUE(AwaitCount(messages, 4));
    EXPECT_EQ(messages, (Strings{keys[0] + " 0", keys[1] + " 1", keys[2] + " 2", keys[3] + " 3"}));
    EXPECT_EQ(absent, Strings{"c1 null"});

    db->Reference("members/c1/" + ann.id + "/status").SetValueAsync("online");
    ASSERT_TRUE(AwaitCount(changed, 1));
    // A changed child is reported whole, with the untouched username, although only its status was
    // written.
    EXPECT_EQ(changed, Strings{ann.id + R"( {"status":"online","username":"Ann"})"});

    auto refused = db->Reference("members/c1/" + bob.id + "/status").SetValueAsync("offline");
    // The refused write and the refused subscription are answered independently, so the wait
    // covers both in either order.
    ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted() && !foreign.empty(); }, kFrames));
    EXPECT_THROW(refused.Result(), engine::DatabaseException);
    EXPECT_EQ(foreign, Strings{"error: permission denied: sub inbox_notification/" + bob.id});

    // The request log names the refusals, with a digest of the token and never the token itself.
    std::ifstream file(folder.path() / "requests.log");
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(R"("method":"RTDB set","path":"/members/c1/)" + bob.id + R"(/status")"), std::string::npos)
        << log;
    EXPECT_EQ(log.find(ann.token), std::string::npos);
    EXPECT_EQ(log.find(kControl), std::string::npos);
}

TEST_F(StandinDatabaseTest, ADroppedConnectionWritesOfflineAndTheReconnectReplaysTheState) {
    const Parent ann = SignUp("ann");
    const Parent bob = SignUp("bob");
    auto db = Client(ann);
    const auto status = db->Reference("members/c1/" + ann.id + "/status");
    Strings connected, members, seen;
    db->Reference(".info/connected").ValueChanged().Add(Into(connected));
    db->Reference("members/c1").ChildAdded().Add(Into(members));
    // Registered before "online" is written, so that the status never stands at online without an
    // offline write pending for a lost connection.
    status.OnDisconnect().SetValue("offline");
    status.SetValueAsync("online");
    ASSERT_TRUE(AwaitCount(members, 1));
    Client(bob)->Reference("members/c1").ChildChanged().Add(Into(seen));
    auto ready = Client(bob)->Reference("members/c1").GetValueAsync(); // answered after the subscription
    // Bob's subscription must be in place before the drop, or the offline write could pass unseen;
    // the answered read proves that it is.
    ASSERT_TRUE(RunUntil([&] { return ready.IsCompleted(); }, kFrames));

    EXPECT_EQ(Control({{"op", "drop"}, {"parent", ann.id}})["dropped"], 1);
    ASSERT_TRUE(AwaitCount(seen, 1));
    EXPECT_EQ(seen, Strings{ann.id + R"( {"status":"offline"})"});
    ASSERT_TRUE(RunUntil([&] { return connected.size() >= 4; }, kFrames));
    // The first pair is the initial state and the connection being made, the second the drop and
    // the automatic reconnect.
    EXPECT_EQ(connected, (Strings{"connected false", "connected true", "connected false", "connected true"}));
    ASSERT_TRUE(AwaitCount(members, 2));
    // The reconnected client reports the child as added a second time, now with the value written
    // at the disconnect.
    EXPECT_EQ(members[1], ann.id + R"( {"status":"offline"})");
    status.SetValueAsync("online");
    ASSERT_TRUE(AwaitCount(seen, 2));
    EXPECT_EQ(seen[1], ann.id + R"( {"status":"online"})");
}

// Frames sent as they are, their answers collected from the I/O thread.
class RawConnection {
public:
    RawConnection(const std::string& address, const std::string& token)
        : connection_(address, token,
                      {[this] { Note(""); }, [this] { Note("closed"); },
                       [this](std::string frame) { Note(std::move(frame)); }}) {}

    void Send(std::string frame) { connection_.Send(std::move(frame)); }
    // The frames so far once there are `count` ("" for the connection, "closed" for its end), or fewer after 30 s.
    Strings Await(std::size_t count) {
        std::unique_lock lock(mutex_);
        // The predicate also covers frames that arrived before the call. On a timeout the list is
        // short, so callers check its size before they index into it.
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return frames_.size() >= count; });
        return frames_;
    }

private:
    void Note(std::string frame) {
        std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    Strings frames_;
    // Declared last because its callbacks use the mutex, the condition and the list: they are
    // constructed before it and destroyed after it.
    engine::DatabaseConnection connection_;
};

TEST_F(StandinDatabaseTest, GarbageOversizedFramesAndEndlessSubscriptionsNeverStopTheService) {
    const Parent ann = SignUp("ann");
    {
        RawConnection raw(address, ann.token);
        ASSERT_EQ(raw.Await(1), Strings{""});
        raw.Send("not json");
        // Lacks the "id" that the subscriptions below carry, so it is answered with an error.
        raw.Send(R"({"op":"sub","path":"messages/c1","kind":"value"})");
        for (int i = 1; i <= 1001; ++i)
            raw.Send(R"({"op":"sub","id":)" + std::to_string(i) + R"(,"path":"messages/c1","kind":"child_changed"})");
        // One entry for the connection, two errors and 1001 subscription answers make 1004.
        // Subscription i is answered at index i + 2, so number 1000 at index 1002 is the last one
        // accepted and number 1001 at index 1003 is refused.
        const Strings frames = raw.Await(1004);
        ASSERT_EQ(frames.size(), 1004u);
        EXPECT_NE(frames[1].find("\"op\":\"error\""), std::string::npos);
        EXPECT_NE(frames[2].find("\"op\":\"error\""), std::string::npos);
        EXPECT_NE(frames[1002].find("\"op\":\"ack\""), std::string::npos);
        EXPECT_NE(frames[1003].find("too many subscriptions"), std::string::npos);

        // The data alone is 1048576 characters, so the frame around it is larger than 1 MiB. The
        // service ends the connection instead of answering, which adds the 1005th entry.
        raw.Send(R"({"op":"set","id":1,"path":"x","data":")" + std::string(std::size_t{1} << 20, 'x') + "\"}");
        const Strings after = raw.Await(1005);
        ASSERT_EQ(after.size(), 1005u);
        EXPECT_EQ(after[1004], "closed");
    }
    // The service still answers: its REST side and a new database client.
    auto client = standin.Client();
    EXPECT_EQ(Send(*client, "GET", "/healthcheck").status, 200);
    Strings absent;
    Client(ann)->Reference("action/c1").ValueChanged().Add(Into(absent));
    ASSERT_TRUE(AwaitCount(absent, 1));
    EXPECT_EQ(absent, Strings{"c1 null"});
}

} // namespace
} // namespace tools_testing
