#pragma once
#include "tools/standin/DatabaseServer.h"
#include "tools/standin/DatabaseTree.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// The realtime database service in-process, on a free loopback port: the stand-in's tree and
// WebSocket listener, with the parents' tokens a test gives. Its tree is the service's own side
// (Set, Push, Drop) for the test.
class LoopbackDatabase {
public:
    explicit LoopbackDatabase(std::chrono::milliseconds pingTimeout = std::chrono::seconds(10));
    ~LoopbackDatabase();

    // "ws://127.0.0.1:<port>/"
    std::string Address() const { return server_.Address(); }
    standin::DatabaseTree& Tree() { return tree_; }
    // The token authenticates as that parent from now on.
    void AddParent(const std::string& token, const std::string& parentId);
    // The refused requests so far, as "<op> <path>".
    std::vector<std::string> Refusals() const;
    // Stops the listener (its connections drop), as a service that goes away.
    void Stop() { server_.Stop(); }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> parents_;
    std::vector<std::string> refusals_;
    standin::DatabaseTree tree_;
    standin::DatabaseServer server_;
};

} // namespace testing_support
