#pragma once
#include "engine/json/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// The realtime database's tree of JSON values, its connections and their subscriptions, apart
// from any transport: a connection hands in each text frame it receives (Receive) and gets its
// answers and events through its send callback, as the README's protocol describes them. Children
// of a node are kept in key order; a key the service makes (Push) sorts in arrival order. A write
// reports to every subscription whose node it touches: the node itself, its ancestors (value,
// child_changed of the parent) and its descendants. A connection that closes has its registered
// on-disconnect values written. The service's own side (the stand-in's routes) writes through
// Set and Push, past the access rules. Thread-safe; send and close callbacks run under the tree's
// lock and must only hand the frame on.
class DatabaseTree {
public:
    using ConnectionId = std::uint64_t;
    // The parent account a token belongs to, or nothing.
    using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;
    // A refused request: its operation, path and the connection's token (for a digest only).
    using RefusalLog = std::function<void(const std::string& op, const std::string& path, const std::string& token)>;

    // The largest frame a connection may send; a larger one closes it.
    static constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;
    // The most subscriptions one connection may hold at once.
    static constexpr std::size_t kMaxSubscriptions = 1000;

    DatabaseTree(TokenCheck tokens, RefusalLog refusals, std::function<std::int64_t()> clockMs = {});
    ~DatabaseTree();
    DatabaseTree(const DatabaseTree&) = delete;
    DatabaseTree& operator=(const DatabaseTree&) = delete;

    // A new connection, authenticated when `token` (of its upgrade request) is a parent's.
    ConnectionId Open(std::function<void(std::string frame)> send, std::function<void()> close,
                      const std::string& token = {});
    void Receive(ConnectionId connection, std::string_view frame);
    // The connection has ended: its subscriptions go and its on-disconnect values are written.
    void Closed(ConnectionId connection);
    // Closes the connections of the parent, or every connection when `parent` is empty; how many.
    std::size_t Drop(const std::string& parent);

    // The service's side: writes the value (null deletes); false with `error` for a bad path or value.
    bool Set(const std::string& path, const engine::JsonValue& value, std::string& error);
    // Adds the value under a new key of arrival order; the key, or nothing with `error`.
    std::optional<std::string> Push(const std::string& path, const engine::JsonValue& value, std::string& error);
    // The node's value (null when absent or the path is bad).
    engine::JsonValue Get(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A path's segments: slash-separated, at least one, none empty and none holding ".", "#", "$",
// "[" or "]" (nor a control character); nothing for a bad path.
std::optional<std::vector<std::string>> SplitDatabasePath(std::string_view path);

} // namespace standin
