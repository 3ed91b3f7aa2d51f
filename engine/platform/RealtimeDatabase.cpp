/*
 * Speaks a JSON request and event protocol with a realtime database over one connection per
 * address. Request numbers each message, files its answer under that number and sends it, or
 * queues it until Connected runs. Frames come back through MainThread::Post to Received, which
 * hands answers to pending_ and events to listeners by way of byServiceId_ and Report. After a
 * reconnect, Connected restores the on-disconnect values and subscriptions under new numbers.
 * References and listener sets hold the database weakly, so they may outlive it.
 */
#include "engine/platform/RealtimeDatabase.h"

#include "engine/core/EngineServices.h"
#include "engine/core/MainThread.h"
#include "engine/json/JsonUtility.h"
#include "engine/platform/DatabaseConnection.h"
#include "engine/platform/DatabaseReference.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kConnectedPath = ".info/connected";
constexpr const char* kLost = "the connection to the database was lost";

// The instances of the running engine, by address; main thread only.
std::map<std::string, std::shared_ptr<RealtimeDatabase>>& Instances() {
    static std::map<std::string, std::shared_ptr<RealtimeDatabase>> instances;
    return instances;
}

// Each instance's I/O thread ends with its engine, so nothing reaches the main thread after.
void CloseInstances() { Instances().clear(); }

[[maybe_unused]] const bool registered =
    EngineServices::Register({.name = "RealtimeDatabase", .reset = CloseInstances, .shutdown = CloseInstances});

// Indexed by the Kind that Subscribe casts to int, so the names must stand in the order of the
// enumerators' values, and kind must be 0 to 3.
const char* KindName(int kind) {
    static constexpr const char* kNames[] = {"child_added", "child_changed", "child_removed", "value"};
    return kNames[kind];
}

// "rooms/a/name" gives "name"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::Instance(const std::string& url) {
    auto& instance = Instances()[url];
    // Ownership by a shared_ptr starts here; weak_from_this, used by Reference and Connect, yields
    // nothing usable before that, so the constructor must not need it.
    if (!instance) instance.reset(new RealtimeDatabase(url));
    return instance;
}

RealtimeDatabase::RealtimeDatabase(std::string url) : url_(std::move(url)) {}

RealtimeDatabase::~RealtimeDatabase() = default;

DatabaseReference RealtimeDatabase::Reference(const std::string& path) {
    return DatabaseReference(weak_from_this(), path);
}

// The token is kept for a connection made later, passed to one that exists, and sent as a request
// only when the link is up.
void RealtimeDatabase::AuthToken(const std::string& token) {
    token_ = token;
    if (connection_) connection_->Authorization(token);
    if (connected_)
        Request({{"op", "auth"}, {"token", token}}, [](const std::optional<std::string>&, const JsonValue&) {});
}

// The answer is filed before anything is sent, so a reply can find it. While there is no link the
// request waits in unsent_ with its number already given, and Connected sends it unchanged.
void RealtimeDatabase::Request(JsonValue request, Answer answer) {
    const std::int64_t id = ++nextRequest_;
    request["id"] = id;
    pending_[id] = std::move(answer);
    Connect();
    if (connected_) connection_->Send(JsonUtility::Dump(request));
    else unsent_.push_back(std::move(request));
}

void RealtimeDatabase::Connect() {
    // The connection object is created once and kept across a lost link, so later calls return
    // here.
    if (connection_) return;
    // Each handler goes on on the main thread, while this instance lives.
    std::weak_ptr<RealtimeDatabase> weak = weak_from_this();
    // Wraps a member function as a handler that only posts it. The weak pointer is locked when the
    // posted step runs, so an instance destroyed in between is skipped.
    auto post = [weak](void (RealtimeDatabase::*step)()) {
        return [weak, step] {
            MainThread::Post([weak, step] {
                if (auto self = weak.lock()) (self.get()->*step)();
            });
        };
    };
    connection_ = std::make_unique<DatabaseConnection>(
        url_, token_,
        DatabaseConnection::Handlers{post(&RealtimeDatabase::Connected), post(&RealtimeDatabase::Disconnected),
                                     [weak](std::string frame) {
                                         MainThread::Post([weak, frame = std::move(frame)] {
                                             if (auto self = weak.lock()) self->Received(frame);
                                         });
                                     }});
}

// Bridges the callback to a task: an error text becomes a DatabaseException, otherwise the data
// becomes the result. A request under way when the link drops therefore faults with the text of
// kLost.
Task<JsonValue> RealtimeDatabase::Call(JsonValue request) {
    TaskCompletionSource<JsonValue> source;
    Request(std::move(request), [source](const std::optional<std::string>& error, const JsonValue& data) mutable {
        if (error) source.SetException(std::make_exception_ptr(DatabaseException(*error)));
        else source.SetResult(data);
    });
    return source.task();
}

ListenerId RealtimeDatabase::AddListener(Kind kind, const std::string& path, const Object* owner, Listener listener) {
    // Listeners whose owner is gone leave as new ones come.
    std::vector<ListenerId> gone;
    for (const auto& [id, subscription] : subscriptions_) {
        if (subscription.ownerLife && !*subscription.ownerLife) gone.push_back(id);
    }
    // Removal is a second pass because RemoveListener erases from the map that the loop above
    // walks.
    for (ListenerId id : gone) RemoveListener(id);
    const ListenerId id = ++nextListener_;
    Subscription& subscription = subscriptions_[id];
    subscription.kind = kind;
    subscription.path = path;
    subscription.listener = owner ? Listener(BindTo(owner, std::move(listener))) : std::move(listener);
    // The flag is kept next to the listener so that Report and the sweep above can see the owner's
    // end without touching the owner.
    if (owner) subscription.ownerLife = owner->lifeFlag();
    // This path is answered locally and never sent as a subscription, so its serviceId is never
    // assigned by Subscribe. Only listeners of the Value kind get reports on it.
    if (path == kConnectedPath) {
        Connect(); // a listener of the connection state starts the connection too
        if (kind == Kind::Value) {
            std::weak_ptr<RealtimeDatabase> weak = weak_from_this();
            // Tells the new listener the present state without waiting for a change. The id is
            // looked up again when this runs, so a listener removed by then hears nothing.
            MainThread::Post([weak, id] {
                if (auto self = weak.lock()) self->ReportConnected(id);
            });
        }
        return id;
    }
    Subscribe(id, subscription);
    return id;
}

void RealtimeDatabase::Subscribe(ListenerId id, Subscription& subscription) {
    Request({{"op", "sub"}, {"path", subscription.path}, {"kind", KindName(static_cast<int>(subscription.kind))}},
            [this, id](const std::optional<std::string>& error, const JsonValue&) {
                // A lost link is not a refusal: the subscription stays, and Connected sends it
                // again.
                if (!error || *error == kLost) return;
                // Refused: the service holds no subscription to end.
                auto it = subscriptions_.find(id);
                if (it == subscriptions_.end()) return;
                byServiceId_.erase(it->second.serviceId);
                // With a zero serviceId RemoveListener sends no "unsub"; the listener still gets
                // the error first.
                it->second.serviceId = 0;
                Report(id, {error, {}});
                RemoveListener(id);
            });
    // Request has just counted nextRequest_ up, so it holds this subscription's number. If that is
    // 5, events carrying "sub" 5 are led to this listener.
    subscription.serviceId = nextRequest_;
    byServiceId_[nextRequest_] = id;
}

void RealtimeDatabase::RemoveListener(ListenerId id) {
    auto it = subscriptions_.find(id);
    if (it == subscriptions_.end()) return;
    // Read before the erase, which invalidates the iterator.
    const std::int64_t serviceId = it->second.serviceId;
    subscriptions_.erase(it);
    // Zero marks a listener the service knows nothing of: one of the connection state, or one
    // refused.
    if (!serviceId) return;
    byServiceId_.erase(serviceId);
    // A subscription still waiting for the connection never goes out.
    const auto waiting =
        std::find_if(unsent_.begin(), unsent_.end(), [&](const JsonValue& r) { return r["id"] == serviceId; });
    if (waiting != unsent_.end()) {
        unsent_.erase(waiting);
        pending_.erase(serviceId);
        return;
    }
    // Without a link there is nothing to end, since the next connection gets only what is still in
    // subscriptions_.
    if (connected_)
        Request({{"op", "unsub"}, {"sub", serviceId}}, [](const std::optional<std::string>&, const JsonValue&) {});
}

// The one place where listeners are called. An unknown id is ignored, which lets callers work
// through a list of ids while listeners remove each other; a listener whose owner has ended is
// removed instead of called.
void RealtimeDatabase::Report(ListenerId id, const DatabaseEventArgs& args) {
    auto it = subscriptions_.find(id);
    if (it == subscriptions_.end()) return;
    if (it->second.ownerLife && !*it->second.ownerLife) return RemoveListener(id);
    // Held for the call: the listener may remove itself.
    const Listener listener = it->second.listener;
    listener(args);
}

void RealtimeDatabase::ReportConnected(ListenerId id) {
    Report(id, {std::nullopt, DataSnapshot("connected", connected_)});
}

void RealtimeDatabase::Connected() {
    // Must come first: the calls to Request below would otherwise queue their messages instead of
    // sending them.
    connected_ = true;
    byServiceId_.clear();
    // Taken out whole, so these requests can be told apart from the ones made below. The clear
    // that follows guarantees an empty queue, which a move alone does not promise.
    std::vector<JsonValue> waiting = std::move(unsent_);
    unsent_.clear();
    // Sent on every connection, ahead of the subscriptions and the waiting requests.
    for (auto& [path, value] : onDisconnect_) {
        Request({{"op", "on_disconnect_set"}, {"path", path}, {"data", value}},
                [](const std::optional<std::string>&, const JsonValue&) {});
    }
    for (auto& [id, subscription] : subscriptions_) {
        if (subscription.path == kConnectedPath) continue;
        // A subscription still waiting in `waiting` goes out there.
        const bool queued = std::any_of(waiting.begin(), waiting.end(),
                                        [&](const JsonValue& r) { return r["id"] == subscription.serviceId; });
        // The queued request keeps its number, so only the entry cleared above is put back;
        // subscribing again would give the listener two subscriptions.
        if (queued) byServiceId_[subscription.serviceId] = id;
        else Subscribe(id, subscription);
    }
    // Sent directly, since their answers are already in pending_ under the numbers they carry;
    // Request would number them anew.
    for (auto& request : waiting) connection_->Send(JsonUtility::Dump(request));
    // Ids are gathered before the calls because a listener may add or remove listeners, which
    // would disturb a loop over the map.
    std::vector<ListenerId> watchers;
    for (auto& [id, subscription] : subscriptions_) {
        if (subscription.path == kConnectedPath && subscription.kind == Kind::Value) watchers.push_back(id);
    }
    for (ListenerId id : watchers) ReportConnected(id);
}

void RealtimeDatabase::Disconnected() {
    connected_ = false;
    byServiceId_.clear();
    // A request that waits still goes out with the next connection; one under way failed.
    std::map<std::int64_t, Answer> lost;
    for (auto it = pending_.begin(); it != pending_.end();) {
        const bool waiting =
            std::any_of(unsent_.begin(), unsent_.end(), [&](const JsonValue& r) { return r["id"] == it->first; });
        if (waiting) {
            ++it;
        } else {
            lost.insert(*it);
            it = pending_.erase(it);
        }
    }
    for (auto& [id, answer] : lost) answer(std::string(kLost), nullptr);
    std::vector<ListenerId> watchers;
    for (auto& [id, subscription] : subscriptions_) {
        if (subscription.path == kConnectedPath && subscription.kind == Kind::Value) watchers.push_back(id);
    }
    for (ListenerId id : watchers) ReportConnected(id);
}

// Sorts a frame by its "op": an event goes to the listener of its "sub", and anything else is
// taken as the answer to the request with its "id". Text that does not parse, a value that is not
// an object, and a missing or unknown number are dropped silently.
void RealtimeDatabase::Received(const std::string& frame) {
    auto parsed = JsonUtility::Parse(frame);
    if (!parsed || !parsed.value().is_object()) return;
    const JsonValue& message = parsed.value();
    const std::string op = message.value("op", "");
    if (op == "event") {
        const JsonValue sub = message.value("sub", JsonValue());
        if (!sub.is_number_integer()) return;
        auto it = byServiceId_.find(sub.get<std::int64_t>());
        // An event can still arrive for a subscription that was just removed.
        if (it == byServiceId_.end()) return;
        const JsonValue key = message.value("key", JsonValue());
        Report(it->second, {std::nullopt, DataSnapshot(key.is_string() ? key.get<std::string>() : "",
                                                       message.value("data", JsonValue()))});
        return;
    }
    const JsonValue id = message.value("id", JsonValue());
    if (!id.is_number_integer()) return;
    auto it = pending_.find(id.get<std::int64_t>());
    if (it == pending_.end()) return;
    // Taken out of the map before the call, so the answer runs once and is free to make further
    // requests.
    const Answer answer = std::move(it->second);
    pending_.erase(it);
    // Only "ack" is success; another op fails the request with its "message", or with the default
    // text when there is none.
    if (op == "ack") answer(std::nullopt, message.value("data", JsonValue()));
    else answer(message.value("message", std::string("the database refused the request")), nullptr);
}

// DatabaseReference, its listeners and its on-disconnect value.

std::string DatabaseReference::Key() const { return LastSegment(path_); }

// "rooms" with child "a" gives "rooms/a"; from an empty path the result is "a", without a leading
// slash.
DatabaseReference DatabaseReference::Child(const std::string& path) const {
    return DatabaseReference(database_, path_.empty() ? path : path_ + "/" + path);
}

DatabaseListeners DatabaseReference::Listeners(RealtimeDatabase::Kind kind) const {
    return DatabaseListeners(database_, static_cast<int>(kind), path_);
}
DatabaseListeners DatabaseReference::ChildAdded() const { return Listeners(RealtimeDatabase::Kind::ChildAdded); }
DatabaseListeners DatabaseReference::ChildChanged() const { return Listeners(RealtimeDatabase::Kind::ChildChanged); }
DatabaseListeners DatabaseReference::ChildRemoved() const { return Listeners(RealtimeDatabase::Kind::ChildRemoved); }
DatabaseListeners DatabaseReference::ValueChanged() const { return Listeners(RealtimeDatabase::Kind::Value); }

namespace {

// A request of a database that may be gone: a task faulted at once then.
Task<JsonValue> CallOn(const std::weak_ptr<RealtimeDatabase>& database, JsonValue request,
                       const std::function<Task<JsonValue>(RealtimeDatabase&, JsonValue)>& call) {
    // The lock keeps the database alive during the call only; the returned task does not hold it.
    if (auto db = database.lock()) return call(*db, std::move(request));
    TaskCompletionSource<JsonValue> closed;
    closed.SetException(std::make_exception_ptr(DatabaseException("the database is closed")));
    return closed.task();
}

// Drops the data of an answer but not its failure, since co_await rethrows the exception into the
// new task.
Task<void> Done(Task<JsonValue> answer) { co_await answer; }

} // namespace

Task<DataSnapshot> DatabaseReference::GetValueAsync() const {
    // Taken before the wait. After it only locals are used, so the reference itself need not last
    // until the answer comes.
    std::string key = Key();
    Task<JsonValue> answer = CallOn(database_, {{"op", "get"}, {"path", path_}},
                                    [](RealtimeDatabase& db, JsonValue r) { return db.Call(std::move(r)); });
    co_return DataSnapshot(key, co_await answer);
}

Task<void> DatabaseReference::SetValueAsync(const JsonValue& value) const {
    return Done(CallOn(database_, {{"op", "set"}, {"path", path_}, {"data", value}},
                       [](RealtimeDatabase& db, JsonValue r) { return db.Call(std::move(r)); }));
}

Task<void> DatabaseReference::SetRawJsonValueAsync(const std::string& json) const {
    auto value = JsonUtility::Parse(json);
    // Bad text gives a faulted task and sends nothing.
    if (!value) {
        TaskCompletionSource<void> bad;
        bad.SetException(std::make_exception_ptr(DatabaseException("not JSON: " + value.error())));
        return bad.task();
    }
    return SetValueAsync(value.value());
}

engine::OnDisconnect DatabaseReference::OnDisconnect() const { return engine::OnDisconnect(database_, path_); }

Task<void> OnDisconnect::SetValue(const JsonValue& value) {
    return Done(CallOn(database_, {{"op", "on_disconnect_set"}, {"path", path_}, {"data", value}},
                       [path = path_, value](RealtimeDatabase& db, JsonValue r) {
                           // Remembered before the request goes out, so that Connected can set it
                           // again on later connections even if this request is lost.
                           db.onDisconnect_[path] = value;
                           return db.Call(std::move(r));
                       }));
}

Task<void> OnDisconnect::Cancel() {
    return Done(CallOn(database_, {{"op", "cancel_on_disconnect"}, {"path", path_}},
                       [path = path_](RealtimeDatabase& db, JsonValue r) {
                           // Forgotten at once, or the next connection would set the value again.
                           db.onDisconnect_.erase(path);
                           return db.Call(std::move(r));
                       }));
}

// Returns 0 and adds nothing when the database is gone, or when an owner is required and is null
// or no longer alive. With owned false the owner is not checked.
ListenerId DatabaseListeners::AddOwned(const Object* owner, bool owned, Listener listener) {
    auto db = database_.lock();
    if (!db || (owned && (!owner || !owner->IsAlive()))) return 0;
    return db->AddListener(static_cast<RealtimeDatabase::Kind>(kind_), path_, owner, std::move(listener));
}

void DatabaseListeners::Remove(ListenerId id) {
    if (auto db = database_.lock()) db->RemoveListener(id);
}

} // namespace engine
