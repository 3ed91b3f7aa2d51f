#pragma once
#include "tools/standin/DatabaseTree.h"

#include <chrono>
#include <memory>
#include <string>

namespace standin {

// The realtime database's WebSocket listener on 127.0.0.1, serving a tree on one thread of its
// own: each connection's text frames go to the tree, its answers and events come back as text
// frames. The upgrade request's "Authorization" header authenticates the connection. A connection
// silent past the ping time-out (pinged at half of it) is closed, as is one that sends a frame
// above the tree's bound; either way the tree writes its on-disconnect values.
class DatabaseServer {
public:
    explicit DatabaseServer(DatabaseTree& tree, std::chrono::milliseconds pingTimeout = std::chrono::seconds(10));
    // Stops serving.
    ~DatabaseServer();
    DatabaseServer(const DatabaseServer&) = delete;
    DatabaseServer& operator=(const DatabaseServer&) = delete;

    // Binds 127.0.0.1 at the port (0: a free one) and starts serving; the bound port, or -1.
    int Start(int port);
    // "ws://127.0.0.1:<port>/" once started.
    std::string Address() const;
    // Closes the listener and every connection (no on-disconnect value is written then) and joins
    // the thread; safe to call twice.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace standin
