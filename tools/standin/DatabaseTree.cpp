/*
 * Keeps a JSON tree in memory, answers the request frames of open connections and sends events to
 * the subscriptions a write touches. Receive parses a frame and Handle carries it out; a client's
 * set, the service's Set and Push, and the values left for a connection's end all pass through
 * WriteAndReport. One mutex guards the tree, the connections and the push-key counter. The send,
 * token and refusal callbacks run while it is held, so they must not call back into the tree;
 * close callbacks run after it is released. Open comes first for a connection and Closed last.
 */
#include "tools/standin/DatabaseTree.h"

#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <chrono>

namespace standin {
namespace {

using Json = engine::JsonValue;
using Path = std::vector<std::string>;

// The roots of the class nodes a parent may read, each below one endpoint of a class.
const std::vector<std::string> kClassRoots = {"messages", "action", "members", "interaction", "action_feedback"};

enum class Kind { ChildAdded, ChildChanged, ChildRemoved, Value };

std::optional<Kind> KindNamed(const std::string& name) {
    if (name == "child_added") return Kind::ChildAdded;
    if (name == "child_changed") return Kind::ChildChanged;
    if (name == "child_removed") return Kind::ChildRemoved;
    if (name == "value") return Kind::Value;
    return std::nullopt;
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::ChildAdded: return "child_added";
    case Kind::ChildChanged: return "child_changed";
    case Kind::ChildRemoved: return "child_removed";
    case Kind::Value: return "value";
    }
    return "";
}

bool ValidSegment(std::string_view segment) {
    if (segment.empty()) return false;
    // Char may be signed, so the cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as
    // control characters.
    return std::none_of(segment.begin(), segment.end(), [](char c) {
        return c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/' ||
               static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

// Whether every key inside the value is a valid segment.
bool ValidKeys(const Json& value) {
    if (!value.is_object()) return true;
    for (const auto& [key, child] : value.items()) {
        if (!ValidSegment(key) || !ValidKeys(child)) return false;
    }
    return true;
}

bool IsPrefix(const Path& prefix, const Path& path) {
    return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

std::string Joined(const Path& path) {
    std::string text;
    for (const auto& segment : path) text += (text.empty() ? "" : "/") + segment;
    return text;
}

// A node of the tree: a leaf value, or children in key order (an empty node is absent).
struct Node {
    // At most one of leaf and children is filled: Assign clears both, and Write resets the leaf
    // before it adds a child.
    std::optional<Json> leaf;
    std::map<std::string, Node> children;

    bool Empty() const { return !leaf && children.empty(); }

    Json ToJson() const {
        if (leaf) return *leaf;
        if (children.empty()) return nullptr;
        Json object = Json::object();
        for (const auto& [key, child] : children) object[key] = child.ToJson();
        return object;
    }

    // Replaces all that was below the node. Members that come out empty are left out: {"a": 1,
    // "b": null, "c": {}} keeps only a. An array is stored whole as a leaf.
    void Assign(const Json& value) {
        leaf.reset();
        children.clear();
        if (value.is_object()) {
            for (const auto& [key, child] : value.items()) {
                Node node;
                node.Assign(child);
                if (!node.Empty()) children.emplace(key, std::move(node));
            }
        } else if (!value.is_null()) {
            leaf = value;
        }
    }
};

// The pointer leads into the tree and holds only until the next write, so callers use it under the
// same lock. Null means that nothing is there.
const Node* Find(const Node& root, const Path& path) {
    const Node* node = &root;
    for (const auto& segment : path) {
        auto it = node->children.find(segment);
        if (it == node->children.end()) return nullptr;
        node = &it->second;
    }
    return node;
}

void Write(Node& root, const Path& path, const Json& value) {
    if (path.empty()) return root.Assign(value);
    // Null deletes, and each level that becomes empty on the way back goes too. If
    // members/c1/p1/status is the only entry, removing it also removes p1, c1 and members. A path
    // that doesn't exist is left alone, with no nodes made for it.
    if (value.is_null()) {
        auto it = root.children.find(path.front());
        if (it == root.children.end()) return;
        Write(it->second, Path(path.begin() + 1, path.end()), value);
        if (it->second.Empty()) root.children.erase(it);
        return;
    }
    root.leaf.reset(); // a leaf that gets children becomes an object
    Write(root.children[path.front()], Path(path.begin() + 1, path.end()), value);
}

Json Children(const Json& value) { return value.is_object() ? value : Json::object(); }

struct Subscription {
    Path path;
    Kind kind = Kind::Value;
};

struct Connection {
    std::function<void(std::string)> send;
    std::function<void()> close;
    std::string token;
    // Set when the token check accepts the token; without it CanRead and CanWrite refuse every
    // path.
    std::optional<std::string> parent;
    // Keyed by the id of the sub request, which events and unsub then repeat as "sub".
    std::map<std::int64_t, Subscription> subscriptions;
    std::map<std::string, Json> onDisconnect; // path -> value, written when the connection ends
};

} // namespace

// Empty segments fail, so "", "/a", "a/" and "a//b" all give nullopt, and a path returned here has
// at least one segment. Initial and Report rely on that when they call path.back().
std::optional<std::vector<std::string>> SplitDatabasePath(std::string_view path) {
    Path segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!ValidSegment(segment)) return std::nullopt;
        segments.emplace_back(segment);
        if (end == std::string_view::npos) return segments;
        start = end + 1;
    }
}

// The methods expect the caller to hold the mutex and don't lock it themselves, as a std::mutex
// can't be locked twice by one thread.
struct DatabaseTree::Impl {
    TokenCheck tokens;
    RefusalLog refusals;
    std::function<std::int64_t()> clockMs;
    mutable std::mutex mutex;
    Node root;
    std::map<ConnectionId, Connection> connections;
    ConnectionId nextConnection = 0;
    std::int64_t lastPushTime = 0;
    int pushSequence = 0;

    static void Send(const Connection& connection, const Json& frame) {
        connection.send(engine::JsonUtility::Dump(frame));
    }

    static void Answer(const Connection& connection, const Json& id, const Json& data = nullptr) {
        Json frame = {{"op", "ack"}, {"id", id}};
        if (!data.is_null()) frame["data"] = data;
        Send(connection, frame);
    }

    static void Fail(const Connection& connection, const Json& id, const std::string& message) {
        Send(connection, {{"op", "error"}, {"id", id}, {"message", message}});
    }

    static void Event(const Connection& connection, std::int64_t sub, Kind kind, const std::string& key,
                      const Json& data) {
        Send(connection, {{"op", "event"}, {"sub", sub}, {"kind", KindName(kind)}, {"key", key}, {"data", data}});
    }

    // A parent p1 may read inbox_notification/p1 and below, but not inbox_notification/p2. The
    // class roots are open to each accepted parent from the second segment down, so "messages"
    // alone is refused.
    static bool CanRead(const Connection& connection, const Path& path) {
        if (!connection.parent || path.size() < 2) return false;
        if (path[0] == "inbox_notification") return path[1] == *connection.parent;
        return std::find(kClassRoots.begin(), kClassRoots.end(), path[0]) != kClassRoots.end();
    }

    // For parent p1, members/c1/p1/status passes, with any second segment, but neither a node
    // below it nor members/c1/p1 itself.
    static bool CanWrite(const Connection& connection, const Path& path) {
        return connection.parent && path.size() == 4 && path[0] == "members" && path[2] == *connection.parent &&
               path[3] == "status";
    }

    // The current state a new subscription reports first.
    void Initial(const Connection& connection, std::int64_t sub, const Subscription& subscription) const {
        const Node* node = Find(root, subscription.path);
        // A value subscription hears null when the node is absent; child_added gets one event per
        // existing child; the other two kinds start silent.
        if (subscription.kind == Kind::Value) {
            Event(connection, sub, Kind::Value, subscription.path.back(), node ? node->ToJson() : Json(nullptr));
        } else if (subscription.kind == Kind::ChildAdded && node) {
            for (const auto& [key, child] : node->children)
                Event(connection, sub, Kind::ChildAdded, key, child.ToJson());
        }
    }

    // Writes the value and reports the change to every subscription whose node it touches.
    void WriteAndReport(const Path& path, const Json& value) {
        // Snapshots are keyed by path, so subscriptions on the same node share one. They must be
        // taken before Write, which destroys the old value.
        std::map<Path, Json> before;
        for (const auto& [id, connection] : connections) {
            for (const auto& [sub, subscription] : connection.subscriptions) {
                // A write reaches nodes in both directions: one at members/c1 can change a
                // subscribed members/c1/p1/status below it, and one at messages/c1/k can change
                // messages/c1 above it.
                if (!IsPrefix(path, subscription.path) && !IsPrefix(subscription.path, path)) continue;
                if (before.count(subscription.path)) continue;
                const Node* node = Find(root, subscription.path);
                before.emplace(subscription.path, node ? node->ToJson() : Json(nullptr));
            }
        }
        Write(root, path, value);
        for (const auto& [subscribed, old] : before) {
            const Node* node = Find(root, subscribed);
            const Json now = node ? node->ToJson() : Json(nullptr);
            if (now == old) continue;
            for (const auto& [id, connection] : connections) {
                for (const auto& [sub, subscription] : connection.subscriptions) {
                    if (subscription.path == subscribed) Report(connection, sub, subscription, old, now);
                }
            }
        }
    }

    static void Report(const Connection& connection, std::int64_t sub, const Subscription& subscription,
                       const Json& old, const Json& now) {
        if (subscription.kind == Kind::Value) return Event(connection, sub, Kind::Value, subscription.path.back(), now);
        // From {"a": 1, "b": 2} to {"b": 3, "c": 4}, child_removed reports a with its old value 1,
        // child_changed b with 3 and child_added c with 4. A change deeper down counts as a change
        // of the direct child.
        const Json oldChildren = Children(old);
        const Json newChildren = Children(now);
        // The children come out of the tree in key order, so each kind is reported in key order.
        if (subscription.kind == Kind::ChildRemoved) {
            for (const auto& [key, child] : oldChildren.items()) {
                if (!newChildren.contains(key)) Event(connection, sub, Kind::ChildRemoved, key, child);
            }
            return;
        }
        for (const auto& [key, child] : newChildren.items()) {
            const bool existed = oldChildren.contains(key);
            if (subscription.kind == Kind::ChildAdded && !existed) Event(connection, sub, Kind::ChildAdded, key, child);
            if (subscription.kind == Kind::ChildChanged && existed && oldChildren[key] != child) {
                Event(connection, sub, Kind::ChildChanged, key, child);
            }
        }
    }

    std::string PushKey() {
        // Eight digits of the milliseconds and four of a sequence, from an alphabet in ASCII order,
        // so that keys sort in the order they were made (also within one millisecond, or when the
        // clock steps back).
        static constexpr std::string_view kDigits = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
        std::int64_t now = clockMs();
        // Repeating the last time and raising the sequence keeps the key above the previous one.
        // Since lastPushTime starts at 0, now is never negative and now % 64 stays a valid index.
        if (now <= lastPushTime) {
            now = lastPushTime;
            ++pushSequence;
        } else {
            pushSequence = 0;
        }
        lastPushTime = now;
        std::string key(12, '-');
        // Digits are filled from the right. At 65 ms, 65 = 1 * 64 + 1 gives "------00", so the
        // first key is "------00----" and a second in that millisecond "------00---0".
        for (int i = 7; i >= 0; --i, now /= 64)
            key[static_cast<std::size_t>(i)] = kDigits[static_cast<std::size_t>(now % 64)];
        int sequence = pushSequence;
        for (int i = 11; i >= 8; --i, sequence /= 64)
            key[static_cast<std::size_t>(i)] = kDigits[static_cast<std::size_t>(sequence % 64)];
        return key;
    }

    void Refuse(Connection& connection, const Json& id, const std::string& op, const Path& path) {
        if (refusals) refusals(op, Joined(path), connection.token);
        Fail(connection, id, "permission denied: " + op + " " + Joined(path));
    }

    void Handle(Connection& connection, const Json& request) {
        // The id must be an integer since it is echoed in the answer and names the subscription a
        // sub request opens.
        const Json id = request.contains("id") && request["id"].is_number_integer() ? request["id"] : Json(nullptr);
        if (id.is_null()) return Fail(connection, id, "a request needs an integer id");
        const std::string op = request.value("op", Json()).is_string() ? request["op"].get<std::string>() : "";
        if (op == "auth") {
            const Json token = request.value("token", Json());
            connection.token = token.is_string() ? token.get<std::string>() : "";
            connection.parent = tokens ? tokens(connection.token) : std::nullopt;
            if (!connection.parent) return Fail(connection, id, "token invalid");
            return Answer(connection, id);
        }
        if (op == "unsub") {
            const Json sub = request.value("sub", Json());
            if (!sub.is_number_integer() || !connection.subscriptions.erase(sub.get<std::int64_t>())) {
                return Fail(connection, id, "no such subscription");
            }
            return Answer(connection, id);
        }
        const Json pathText = request.value("path", Json());
        const auto path = pathText.is_string() ? SplitDatabasePath(pathText.get<std::string>()) : std::nullopt;
        if (!path) return Fail(connection, id, "bad path");
        // A missing "data" becomes null, so a set without it deletes the node.
        const Json data = request.value("data", Json());
        if (op == "sub") {
            const Json kindName = request.value("kind", Json());
            const auto kind = kindName.is_string() ? KindNamed(kindName.get<std::string>()) : std::nullopt;
            if (!kind) return Fail(connection, id, "unknown kind");
            if (!CanRead(connection, *path)) return Refuse(connection, id, op, *path);
            if (connection.subscriptions.size() >= kMaxSubscriptions)
                return Fail(connection, id, "too many subscriptions");
            const std::int64_t sub = id.get<std::int64_t>();
            if (connection.subscriptions.count(sub)) return Fail(connection, id, "subscription id in use");
            // The reference stays valid because std::map doesn't move its elements. The ack goes
            // out before the initial events, and the lock held throughout keeps writes out between
            // the two, so no change is missed or told twice.
            const Subscription& subscription = connection.subscriptions[sub] = {*path, *kind};
            Answer(connection, id);
            return Initial(connection, sub, subscription);
        }
        if (op == "get") {
            if (!CanRead(connection, *path)) return Refuse(connection, id, op, *path);
            const Node* node = Find(root, *path);
            // Built by hand because Answer leaves out null data, while a get of an absent node
            // must show "data": null.
            Json answer = {{"op", "ack"}, {"id", id}, {"data", node ? node->ToJson() : Json(nullptr)}};
            return Send(connection, answer);
        }
        if (op != "set" && op != "on_disconnect_set" && op != "cancel_on_disconnect") {
            return Fail(connection, id, "unknown op");
        }
        if (!CanWrite(connection, *path)) return Refuse(connection, id, op, *path);
        if (!ValidKeys(data)) return Fail(connection, id, "bad key in value");
        if (op == "set") {
            // Events go out before the ack, so a client subscribed to the node hears of its own
            // write first.
            WriteAndReport(*path, data);
        } else if (op == "on_disconnect_set") {
            // Only stored: Closed writes it. A second value for the same path replaces the first.
            connection.onDisconnect[Joined(*path)] = data;
        } else {
            connection.onDisconnect.erase(Joined(*path));
        }
        Answer(connection, id);
    }
};

DatabaseTree::DatabaseTree(TokenCheck tokens, RefusalLog refusals, std::function<std::int64_t()> clockMs)
    : impl_(std::make_unique<Impl>()) {
    impl_->tokens = std::move(tokens);
    impl_->refusals = std::move(refusals);
    impl_->clockMs = clockMs ? std::move(clockMs) : [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

DatabaseTree::~DatabaseTree() = default;

DatabaseTree::ConnectionId DatabaseTree::Open(std::function<void(std::string)> send, std::function<void()> close,
                                              const std::string& token) {
    std::lock_guard lock(impl_->mutex);
    const ConnectionId id = ++impl_->nextConnection;
    Connection& connection = impl_->connections[id];
    connection.send = std::move(send);
    connection.close = std::move(close);
    connection.token = token;
    // An unaccepted token doesn't end the connection; a later auth request can still set the
    // parent.
    if (!token.empty() && impl_->tokens) connection.parent = impl_->tokens(token);
    return id;
}

void DatabaseTree::Receive(ConnectionId id, std::string_view frame) {
    // Copied out and called after the lock is released, so that the callback may call Closed
    // without deadlock.
    std::function<void()> close;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->connections.find(id);
        if (it == impl_->connections.end()) return;
        if (frame.size() > kMaxFrameBytes) {
            Impl::Fail(it->second, nullptr, "frame too large");
            close = it->second.close;
        } else {
            auto request = engine::JsonUtility::Parse(frame);
            if (!request || !request.value().is_object()) {
                Impl::Fail(it->second, nullptr, "not a JSON object");
            } else {
                impl_->Handle(it->second, request.value());
            }
        }
    }
    if (close) close();
}

void DatabaseTree::Closed(ConnectionId id) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->connections.find(id);
    if (it == impl_->connections.end()) return;
    // The connection is erased before its values are written, so it gets no events for them. The
    // paths were joined from checked segments, so splitting them again succeeds.
    const auto values = std::move(it->second.onDisconnect);
    impl_->connections.erase(it);
    for (const auto& [path, value] : values) impl_->WriteAndReport(*SplitDatabasePath(path), value);
}

std::size_t DatabaseTree::Drop(const std::string& parent) {
    std::vector<std::function<void()>> closes;
    {
        std::lock_guard lock(impl_->mutex);
        for (const auto& [id, connection] : impl_->connections) {
            // A connection without an accepted parent matches only the empty argument. Connections
            // stay in the map until Closed, so a second Drop before that counts them again.
            if (parent.empty() || connection.parent == parent) closes.push_back(connection.close);
        }
    }
    for (const auto& close : closes) {
        if (close) close();
    }
    return closes.size();
}

// No permission check here: CanWrite binds only the connections' requests. A null value deletes
// the node.
bool DatabaseTree::Set(const std::string& path, const engine::JsonValue& value, std::string& error) {
    const auto segments = SplitDatabasePath(path);
    if (!segments) return error = "bad path", false;
    if (!ValidKeys(value)) return error = "bad key in value", false;
    std::lock_guard lock(impl_->mutex);
    impl_->WriteAndReport(*segments, value);
    return true;
}

std::optional<std::string> DatabaseTree::Push(const std::string& path, const engine::JsonValue& value,
                                              std::string& error) {
    const auto segments = SplitDatabasePath(path);
    if (!segments) return error = "bad path", std::nullopt;
    if (!ValidKeys(value)) return error = "bad key in value", std::nullopt;
    std::lock_guard lock(impl_->mutex);
    // Made under the lock, so keys follow the order of the writes. With a null value the key is
    // returned but nothing is stored.
    std::string key = impl_->PushKey();
    Path child = *segments;
    child.push_back(key);
    impl_->WriteAndReport(child, value);
    return key;
}

// A bad path and an absent node both give null; a caller that must tell them apart checks the path
// with SplitDatabasePath first.
engine::JsonValue DatabaseTree::Get(const std::string& path) const {
    const auto segments = SplitDatabasePath(path);
    if (!segments) return nullptr;
    std::lock_guard lock(impl_->mutex);
    const Node* node = Find(impl_->root, *segments);
    return node ? node->ToJson() : Json(nullptr);
}

} // namespace standin
