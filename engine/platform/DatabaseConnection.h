#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The realtime database client's WebSocket connection, on an I/O thread of its own: it connects
// to a "ws://host:port/path" address, and after a failed attempt or a drop connects again after a
// back-off that doubles from 100 ms up to 3 s (back to 100 ms once connected). A service silent past
// the ping time-out counts as a drop. The handlers run on the I/O thread.
class DatabaseConnection {
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void()> disconnected; // only after `connected`
        std::function<void(std::string frame)> frame;
    };

    DatabaseConnection(const std::string& url, const std::string& authorization, Handlers handlers);
    // Closes the connection and joins the thread.
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Sends a text frame on the current connection (dropped when there is none); any thread.
    void Send(std::string frame);
    // The "Authorization" header of the next upgrade request; any thread.
    void Authorization(std::string token);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
