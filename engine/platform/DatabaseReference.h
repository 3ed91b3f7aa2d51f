#pragma once
#include "engine/core/Event.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Task.h"
#include "engine/platform/RealtimeDatabase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The listeners of one kind of report on one node. Each listener is a subscription of its own, so
// each first reports the current state; adding and removing are safe at any time, also from a
// listener. A listener added with its owner leaves once the owner is destroyed and is never called
// after. A listener whose subscription the service refuses gets the error once and leaves.
class DatabaseListeners {
public:
    using Listener = std::function<void(const DatabaseEventArgs&)>;

    ListenerId Add(Listener listener) { return Add(static_cast<const Object*>(nullptr), std::move(listener)); }
    template <typename Owner>
    ListenerId Add(const Owner* owner, Listener listener) {
        return AddOwned(owner ? internal::OwnerObject(owner) : nullptr, owner != nullptr, std::move(listener));
    }
    void Remove(ListenerId id);

private:
    friend class DatabaseReference;
    DatabaseListeners(std::weak_ptr<RealtimeDatabase> database, int kind, std::string path)
        : database_(std::move(database)), kind_(kind), path_(std::move(path)) {}
    ListenerId AddOwned(const Object* owner, bool owned, Listener listener);

    std::weak_ptr<RealtimeDatabase> database_;
    int kind_;
    std::string path_;
};

// The value the service writes at a node when this client's connection ends; it stays registered
// (renewed with every connection) until cancelled.
class OnDisconnect {
public:
    Task<void> SetValue(const JsonValue& value);
    Task<void> Cancel();

private:
    friend class DatabaseReference;
    OnDisconnect(std::weak_ptr<RealtimeDatabase> database, std::string path)
        : database_(std::move(database)), path_(std::move(path)) {}

    std::weak_ptr<RealtimeDatabase> database_;
    std::string path_;
};

// A node of a realtime database by its path. A reference outliving its database (a stopped engine)
// fails every request and adds no listener.
class DatabaseReference {
public:
    const std::string& Path() const { return path_; }
    // The last segment of the path.
    std::string Key() const;
    DatabaseReference Child(const std::string& path) const;

    DatabaseListeners ChildAdded() const;
    DatabaseListeners ChildChanged() const;
    DatabaseListeners ChildRemoved() const;
    DatabaseListeners ValueChanged() const;

    // Reads the node once: the task completes with its snapshot (whose Children are the node's), or faulted.
    Task<DataSnapshot> GetValueAsync() const;
    // Writes the value (null deletes); the task completes once the service took it, or faulted.
    Task<void> SetValueAsync(const JsonValue& value) const;
    // The same with the value as JSON text; a text that is no JSON faults the task.
    Task<void> SetRawJsonValueAsync(const std::string& json) const;
    engine::OnDisconnect OnDisconnect() const;

private:
    friend class RealtimeDatabase;
    DatabaseReference(std::weak_ptr<RealtimeDatabase> database, std::string path)
        : database_(std::move(database)), path_(std::move(path)) {}
    DatabaseListeners Listeners(RealtimeDatabase::Kind kind) const;

    std::weak_ptr<RealtimeDatabase> database_;
    std::string path_;
};

} // namespace engine
