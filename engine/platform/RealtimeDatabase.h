#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/DataSnapshot.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class DatabaseConnection;
class DatabaseReference;

// Why a read or write of the realtime database failed (a faulted task carries it).
struct DatabaseException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The client of a realtime database of the README's protocol, one per address: subscriptions,
// reads and writes of its nodes through DatabaseReference, talking to the service on an I/O thread
// of its own. Every callback and every task's completion runs on the engine's main thread, inside
// Engine::Tick, and none after the engine has stopped or after a listener's owner was destroyed.
// After a drop it connects again (DatabaseConnection's back-off) and renews every subscription,
// which reports the current state again, and every on-disconnect value. Requests made while it is
// not connected wait for the connection; those under way when it drops fail. The local path
// ".info/connected" reports true once connected and false on a drop. Main thread only.
class RealtimeDatabase : public std::enable_shared_from_this<RealtimeDatabase> {
public:
    // The instance of the address ("ws://127.0.0.1:<port>/"), made on first use; one per engine.
    static std::shared_ptr<RealtimeDatabase> Instance(const std::string& url);
    ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    const std::string& Url() const { return url_; }
    // The reference of a slash-separated path below the root.
    DatabaseReference Reference(const std::string& path);
    // The parent's session token the service authenticates this client by; sent at once when
    // connected and with every connection's upgrade request.
    void AuthToken(const std::string& token);

private:
    friend class DatabaseReference;
    friend class DatabaseListeners;
    friend class OnDisconnect;

    enum class Kind { ChildAdded, ChildChanged, ChildRemoved, Value };
    using Listener = std::function<void(const DatabaseEventArgs&)>;
    // An answer: its error text, or its data.
    using Answer = std::function<void(const std::optional<std::string>& error, const JsonValue& data)>;

    struct Subscription {
        Kind kind = Kind::Value;
        std::string path;
        Listener listener;
        std::shared_ptr<const bool> ownerLife; // none for a free listener
        std::int64_t serviceId = 0;            // the request id of its subscription at the service
    };

    explicit RealtimeDatabase(std::string url);

    ListenerId AddListener(Kind kind, const std::string& path, const Object* owner, Listener listener);
    void RemoveListener(ListenerId id);
    // Sends the request (an id is added) when connected, else once connected; the answer arrives on the main thread.
    void Request(JsonValue request, Answer answer);
    // A request whose task completes with the answer's data, or faulted.
    Task<JsonValue> Call(JsonValue request);

    // Starts the connection, once: with the first request or connection-state listener.
    void Connect();
    void Connected();
    void Disconnected();
    void Received(const std::string& frame);
    void Subscribe(ListenerId id, Subscription& subscription);
    void Report(ListenerId id, const DatabaseEventArgs& args);
    void ReportConnected(ListenerId id);

    std::string url_;
    std::string token_;
    std::unique_ptr<DatabaseConnection> connection_;
    bool connected_ = false;
    std::int64_t nextRequest_ = 0;
    ListenerId nextListener_ = 0;
    std::map<ListenerId, Subscription> subscriptions_;
    std::map<std::int64_t, ListenerId> byServiceId_;
    std::map<std::int64_t, Answer> pending_;
    std::vector<JsonValue> unsent_;
    std::map<std::string, JsonValue> onDisconnect_; // renewed with every connection
};

} // namespace engine
