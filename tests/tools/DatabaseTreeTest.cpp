/*
 * Drives the database tree in memory, with no socket: a test opens connections through callbacks,
 * hands request frames to the tree as JSON text, and reads back the frames it sent. Requests go
 * through the token rules, while seeding writes directly into the tree as the server side would.
 * Answers and events are read straight after the call that causes them, so the tests rely on the
 * tree sending its frames before that call returns. The cases cover path syntax, event kinds and
 * their order, pushed keys, on-disconnect values, access, malformed input and the limits on frames
 * and subscriptions.
 */
#include "tools/standin/DatabaseTree.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::JsonValue;
using standin::DatabaseTree;

// Two parents' tokens; the clock stands still unless a test moves it.
class DatabaseTreeTest : public ::testing::Test {
protected:
    // The peer's end of one connection: what the tree sent it, in order of arrival, and whether
    // the tree closed it. Tests clear the frames to look only at what a later step causes; the
    // request counter runs on, so ids are not reused.
    struct Client {
        DatabaseTree::ConnectionId id = 0;
        std::vector<JsonValue> frames;
        bool closed = false;
        int nextId = 0;

        // The events of one subscription as (kind, key, data) texts.
        std::vector<std::string> Events(int sub) const {
            // A frame with no "sub" yields null here, which equals no number, so it is skipped
            // rather than throwing. Data is dumped as JSON, so a string keeps its quotes: value
            // status "offline".
            std::vector<std::string> out;
            for (const auto& f : frames) {
                if (f["op"] == "event" && f.value("sub", JsonValue()) == sub) {
                    out.push_back(f["kind"].get<std::string>() + " " + f["key"].get<std::string>() + " " +
                                  engine::JsonUtility::Dump(f["data"]));
                }
            }
            return out;
        }
        // The answer to the request id: "ack", or the error's message.
        std::string Answer(int id) const {
            // The first frame with the id wins, so a reused id would show the older answer. Event
            // frames, which have no such id, compare as null and are passed over.
            for (const auto& f : frames) {
                if (f.value("id", JsonValue()) == id) return f["op"] == "ack" ? "ack" : f["message"].get<std::string>();
            }
            return "none";
        }
    };

    // The callbacks hold a bare pointer to the Client. It lives on the heap so that its address
    // survives the return, and the tree must send nothing to a connection whose Client has been
    // destroyed.
    std::unique_ptr<Client> Connect(const std::string& token = {}) {
        auto client = std::make_unique<Client>();
        Client* raw = client.get();
        client->id = tree.Open([raw](std::string frame) { raw->frames.push_back(*engine::JsonUtility::Parse(frame)); },
                               [raw] { raw->closed = true; }, token);
        return client;
    }

    // Sends a request and returns its id.
    int Request(Client& client, JsonValue request) {
        // Ids count from 1 for each client. Some tests write an id as a plain number and depend on
        // this.
        request["id"] = ++client.nextId;
        tree.Receive(client.id, engine::JsonUtility::Dump(request));
        return client.nextId;
    }
    // The returned request id also names the subscription: the tree puts it in the "sub" field of
    // each event, and "unsub" refers to it.
    int Subscribe(Client& client, const std::string& path, const std::string& kind) {
        return Request(client, {{"op", "sub"}, {"path", path}, {"kind", kind}});
    }
    // Writes with no connection or token, so the access rules do not apply. The assertion needs a
    // void function, and its failure leaves only this helper, not the calling test.
    void Seed(const std::string& path, const JsonValue& value) {
        std::string error;
        ASSERT_TRUE(tree.Set(path, value, error)) << error;
    }

    // The clock and the refusal log are declared before the tree, whose callbacks refer to them,
    // so they are built first and destroyed last.
    std::int64_t now = 1'000'000;
    std::vector<std::string> refused;
    // Maps a token to its parent; a token other than these two belongs to nobody.
    DatabaseTree tree{[](const std::string& token) -> std::optional<std::string> {
                          if (token == "token-a") return "pa";
                          if (token == "token-b") return "pb";
                          return std::nullopt;
                      },
                      [this](const std::string& op, const std::string& path, const std::string& token) {
                          refused.push_back(op + " " + path + " " + token);
                      },
                      [this] { return now; }};
};

TEST_F(DatabaseTreeTest, PathRules) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"members/c1/pa/status", true},
        {"a", true},
        {"", false},
        {"/a", false},
        {"a/", false},
        {"a//b", false},
        {"a.b", false},
        {"a#b", false},
        {"a$", false},
        {"a[0]", false},
        {"a]", false},
        {"a\nb", false},
        {"ünï/ok-_ ", true},
    };
    for (const auto& [path, valid] : cases) EXPECT_EQ(standin::SplitDatabasePath(path).has_value(), valid) << path;

    auto client = Connect("token-a");
    // The same path rules must hold for a path that arrives in a request and for a direct write.
    EXPECT_EQ(client->Answer(Subscribe(*client, "members/c1/../x", "value")), "bad path");
    std::string error;
    EXPECT_FALSE(tree.Set("members/$x", "v", error));
    // Here the path is valid and the key inside the value is not: keys of a written object obey
    // the path rules too.
    EXPECT_FALSE(tree.Set("members/c1", {{"a.b", 1}}, error));
}

TEST_F(DatabaseTreeTest, ChildAddedReportsExistingChildrenInKeyOrderThenNewOnes) {
    // Seeded as pc, pa, pb so that the expected pa, pb, pc shows key order, not the order of
    // writing.
    Seed("members/c1",
         {{"pc", {{"status", "online"}}}, {"pa", {{"status", "online"}}}, {"pb", {{"status", "offline"}}}});
    auto client = Connect("token-a");
    const int sub = Subscribe(*client, "members/c1", "child_added");
    EXPECT_EQ(client->Answer(sub), "ack");
    Seed("members/c1/pd", {{"status", "online"}});
    Seed("members/c1/pa/status", "offline"); // a change is no child added
    EXPECT_EQ(
        client->Events(sub),
        (std::vector<std::string>{R"(child_added pa {"status":"online"})", R"(child_added pb {"status":"offline"})",
                                  R"(child_added pc {"status":"online"})", R"(child_added pd {"status":"online"})"}));
}

TEST_F(DatabaseTreeTest, PushedKeysSortInArrivalOrderAlsoWithinOneMillisecondAndWhenTheClockStepsBack) {
    auto client = Connect("token-a");
    const int sub = Subscribe(*client, "messages/c1", "child_added");
    std::string error;
    std::vector<std::string> keys;
    // The list is evaluated before the loop assigns the clock, so the times are 1000000, 1000000,
    // 1000001, 995000 and 1000064.
    for (std::int64_t time : {now, now, now + 1, now - 5000, now + 64}) {
        now = time;
        // The value pushed is the number of keys so far, 0 to 4, which lets each event below be
        // matched to its push.
        keys.push_back(*tree.Push("messages/c1", static_cast<int>(keys.size()), error));
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Sorted order still allows equal neighbours; this check shows that the keys are also
    // distinct.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    const auto events = client->Events(sub);
    ASSERT_EQ(events.size(), 5u);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(events[i], "child_added " + keys[i] + " " + std::to_string(i));
}

TEST_F(DatabaseTreeTest, AWriteBelowAChildReportsChildChangedToTheParentAndValueToEveryAncestor) {
    Seed("members/c1/pa", {{"username", "A"}, {"status", "online"}});
    auto client = Connect("token-a");
    const int changed = Subscribe(*client, "members/c1", "child_changed");
    const int classValue = Subscribe(*client, "members/c1", "value");
    const int memberValue = Subscribe(*client, "members/c1/pa", "value");
    const int statusValue = Subscribe(*client, "members/c1/pa/status", "value");
    const int other = Subscribe(*client, "members/c2", "value");
    // Drops the current value that each "value" subscription reports at once, leaving only what
    // the write below causes.
    client->frames.clear();

    EXPECT_EQ(client->Answer(Request(*client, {{"op", "set"}, {"path", "members/c1/pa/status"}, {"data", "offline"}})),
              "ack");
    // The write was two levels below the subscribed path, yet the event names the direct child,
    // pa, and carries all of its data.
    EXPECT_EQ(client->Events(changed),
              std::vector<std::string>{R"(child_changed pa {"status":"offline","username":"A"})"});
    EXPECT_EQ(client->Events(classValue),
              std::vector<std::string>{R"(value c1 {"pa":{"status":"offline","username":"A"}})"});
    EXPECT_EQ(client->Events(memberValue), std::vector<std::string>{R"(value pa {"status":"offline","username":"A"})"});
    EXPECT_EQ(client->Events(statusValue), std::vector<std::string>{R"(value status "offline")"});
    EXPECT_TRUE(client->Events(other).empty());

    client->frames.clear(); // the same value again changes nothing
    Request(*client, {{"op", "set"}, {"path", "members/c1/pa/status"}, {"data", "offline"}});
    EXPECT_TRUE(client->Events(changed).empty());
    EXPECT_TRUE(client->Events(statusValue).empty());
}

TEST_F(DatabaseTreeTest, ValueReportsAnObjectNodeAndNullForAnAbsentOneAndRemovalsAreReported) {
    Seed("inbox_notification/pa", {{"last_updated", "1"}});
    auto client = Connect("token-a");
    const int inbox = Subscribe(*client, "inbox_notification/pa", "value");
    const int absent = Subscribe(*client, "interaction/c9", "value");
    const int removed = Subscribe(*client, "interaction/c9", "child_removed");
    Seed("interaction/c9", {{"react_1", 2}, {"react_2", 1}});
    // Writing null removes a node. Removing react_1 leaves react_2 as the only child, so the next
    // write reports just that one as removed, with its last value 1.
    Seed("interaction/c9/react_1", nullptr);
    Seed("interaction/c9", nullptr);
    EXPECT_EQ(client->Events(inbox), std::vector<std::string>{R"(value pa {"last_updated":"1"})"});
    EXPECT_EQ(client->Events(absent),
              (std::vector<std::string>{"value c9 null", R"(value c9 {"react_1":2,"react_2":1})",
                                        R"(value c9 {"react_2":1})", "value c9 null"}));
    EXPECT_EQ(client->Events(removed),
              (std::vector<std::string>{"child_removed react_1 2", "child_removed react_2 1"}));
    EXPECT_EQ(tree.Get("interaction"), JsonValue(nullptr)); // an emptied node is gone with its parents
}

TEST_F(DatabaseTreeTest, OnDisconnectValuesAreWrittenWhenTheConnectionEndsUnlessCancelled) {
    auto a = Connect("token-a");
    auto b = Connect("token-b");
    auto watcher = Connect("token-b");
    // The first status write creates the child pa, which is no change to an existing child. The
    // only event expected is therefore the later switch to offline.
    const int sub = Subscribe(*watcher, "members/c1", "child_changed");
    Request(*a, {{"op", "set"}, {"path", "members/c1/pa/status"}, {"data", "online"}});
    Request(*b, {{"op", "set"}, {"path", "members/c1/pb/status"}, {"data", "online"}});
    EXPECT_EQ(
        a->Answer(Request(*a, {{"op", "on_disconnect_set"}, {"path", "members/c1/pa/status"}, {"data", "offline"}})),
        "ack");
    Request(*b, {{"op", "on_disconnect_set"}, {"path", "members/c1/pb/status"}, {"data", "offline"}});
    EXPECT_EQ(b->Answer(Request(*b, {{"op", "cancel_on_disconnect"}, {"path", "members/c1/pb/status"}})), "ack");

    // Drop takes the parent, not a connection id, and returns how many connections it ended: one
    // here, as the other two belong to pb.
    EXPECT_EQ(tree.Drop("pa"), 1u);
    EXPECT_TRUE(a->closed);
    EXPECT_FALSE(b->closed);
    // The connection was already dropped, and its end is now reported as well. The single event
    // expected below means that the value is written once over both calls.
    tree.Closed(a->id);
    tree.Closed(b->id);
    EXPECT_EQ(watcher->Events(sub), std::vector<std::string>{R"(child_changed pa {"status":"offline"})"});
    EXPECT_EQ(tree.Get("members/c1/pb/status"), "online");
}

TEST_F(DatabaseTreeTest, AccessRules) {
    Seed("inbox_notification/pb", {{"last_updated", "1"}});
    struct Case {
        std::string token;
        std::string op;
        std::string path;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"", "sub", "members/c1", false},
        {"", "set", "members/c1/pa/status", false},
        {"wrong", "get", "messages/c1", false},
        {"token-a", "set", "members/c1/pa/status", true},
        {"token-a", "on_disconnect_set", "members/c1/pa/status", true},
        {"token-a", "set", "members/c1/pb/status", false},
        {"token-a", "on_disconnect_set", "members/c1/pb/status", false},
        {"token-a", "set", "members/c1/pa/username", false},
        {"token-a", "set", "members/c1/pa", false},
        {"token-a", "set", "messages/c1/x", false},
        {"token-a", "sub", "messages/c1", true},
        {"token-a", "get", "action_feedback/c1", true},
        {"token-a", "sub", "inbox_notification/pa", true},
        {"token-a", "sub", "inbox_notification/pb", false},
        {"token-a", "get", "inbox_notification/pb", false},
        {"token-a", "get", "members", false},
        {"token-a", "sub", "secrets/x", false},
    };
    for (const auto& c : cases) {
        auto client = Connect(c.token);
        // One request carries the fields of every op in the table: "data" serves the writes and
        // "kind" the subscriptions.
        const int id = Request(*client, {{"op", c.op}, {"path", c.path}, {"data", "online"}, {"kind", "value"}});
        const std::string answer = client->Answer(id);
        EXPECT_EQ(answer == "ack", c.allowed) << c.token << " " << c.op << " " << c.path << ": " << answer;
        if (!c.allowed) {
            EXPECT_EQ(answer, "permission denied: " + c.op + " " + c.path);
        }
    }
    EXPECT_EQ(tree.Get("members/c1/pb/status"), JsonValue(nullptr));
    // Each of the twelve denied cases is logged once, in table order, so index 3 is the fourth
    // denial, the write to the other parent's status.
    EXPECT_EQ(refused.size(), 12u);
    EXPECT_EQ(refused[3], "set members/c1/pb/status token-a");

    // An auth request turns an unauthenticated connection into the parent's, and a bad one back.
    auto client = Connect();
    EXPECT_EQ(client->Answer(Request(*client, {{"op", "auth"}, {"token", "token-b"}})), "ack");
    EXPECT_EQ(client->Answer(Subscribe(*client, "inbox_notification/pb", "value")), "ack");
    // The auth request took id 1, so the subscription is 2.
    EXPECT_EQ(client->Events(2), std::vector<std::string>{R"(value pb {"last_updated":"1"})"});
    EXPECT_EQ(client->Answer(Request(*client, {{"op", "auth"}, {"token", "nope"}})), "token invalid");
    EXPECT_NE(client->Answer(Subscribe(*client, "inbox_notification/pb", "value")), "ack");
}

TEST_F(DatabaseTreeTest, GarbageGetsAnErrorAndAnOversizedFrameClosesTheConnection) {
    auto client = Connect("token-a");
    const std::vector<std::string> garbage = {"",
                                              "{",
                                              "[1]",
                                              "\"text\"",
                                              R"({"op":"get","path":"messages/c1"})",
                                              R"({"op":"get","id":"7","path":"messages/c1"})"};
    // Sent directly because Request would add a numeric id. The last two frames are sound JSON but
    // have no id or a text one, so the error can name no request and its id is null.
    for (const auto& frame : garbage) tree.Receive(client->id, frame);
    ASSERT_EQ(client->frames.size(), garbage.size());
    for (const auto& frame : client->frames) {
        EXPECT_EQ(frame["op"], "error");
        EXPECT_TRUE(frame["id"].is_null());
    }
    client->frames.clear();
    const int unknownOp = Request(*client, {{"op", "drop_table"}, {"path", "messages/c1"}});
    const int unknownKind = Subscribe(*client, "messages/c1", "child_moved");
    const int noSub = Request(*client, {{"op", "unsub"}, {"sub", 99}});
    const int get = Request(*client, {{"op", "get"}, {"path", "messages/c1"}});
    EXPECT_EQ(client->Answer(unknownOp), "unknown op");
    EXPECT_EQ(client->Answer(unknownKind), "unknown kind");
    EXPECT_EQ(client->Answer(noSub), "no such subscription");
    EXPECT_EQ(client->Answer(get), "ack");
    EXPECT_FALSE(client->closed);

    std::string frame = R"({"op":"set","id":1,"path":"members/c1/pa/status","data":")";
    // The filler leaves room for the two closing characters, so prefix, filler and ending add up
    // to exactly the limit, which is still accepted.
    frame += std::string(DatabaseTree::kMaxFrameBytes - frame.size() - 2, 'x') + "\"}";
    ASSERT_EQ(frame.size(), DatabaseTree::kMaxFrameBytes);
    tree.Receive(client->id, frame);
    // Reads the last frame instead of using Answer: this frame reuses id 1, and Answer would
    // return the earlier "unknown op".
    EXPECT_EQ(client->frames.back()["op"], "ack");
    EXPECT_FALSE(client->closed);
    // Trailing space is valid in JSON, so the one extra byte alone causes the refusal.
    tree.Receive(client->id, frame + " ");
    EXPECT_EQ(client->frames.back()["message"], "frame too large");
    EXPECT_TRUE(client->closed);
}

TEST_F(DatabaseTreeTest, OneConnectionHoldsAtMostTheBoundOfSubscriptions) {
    auto client = Connect("token-a");
    for (std::size_t i = 0; i < DatabaseTree::kMaxSubscriptions; ++i) {
        // Path and kind are the same each time: identical subscriptions are not merged, and each
        // counts towards the bound.
        ASSERT_EQ(client->Answer(Subscribe(*client, "messages/c1", "child_changed")), "ack");
    }
    const int over = Subscribe(*client, "messages/c1", "child_changed");
    EXPECT_EQ(client->Answer(over), "too many subscriptions");
    // Subscription 1 is the first one made in the loop. Ending it frees one place, which the next
    // request takes.
    EXPECT_EQ(client->Answer(Request(*client, {{"op", "unsub"}, {"sub", 1}})), "ack");
    EXPECT_EQ(client->Answer(Subscribe(*client, "messages/c1", "child_changed")), "ack");
    // Another connection has a bound of its own.
    auto other = Connect("token-b");
    EXPECT_EQ(other->Answer(Subscribe(*other, "messages/c1", "child_changed")), "ack");
}

} // namespace
