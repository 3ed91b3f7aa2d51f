/*
 * Holds scripted push-messaging state per engine and plays it back to the app. Subscriptions and
 * the permission request are only noted down, while the Deliver methods invoke the events'
 * listeners directly on the caller's thread. Only the dependency check uses another thread.
 */
#include "engine/platform/PushMessaging.h"

#include "engine/core/PerEngine.h"

#include <future>
#include <memory>

namespace engine {
namespace {

struct PushState {
    PushMessaging::DependencyStatus dependencies = PushMessaging::DependencyStatus::Available;
    std::vector<std::string> topics;
    bool permissionRequested = false;
    Event<const std::string&> tokenReceived;
    Event<const PushMessaging::Message&> messageReceived;
    // The running checks; dropping the state waits for them to answer.
    std::vector<std::shared_ptr<std::future<void>>> checks;
};

PushState& SharedPush() { return PerEngineState<PushState>(); }

} // namespace

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    // Read here, before the worker starts, so the worker never touches the shared state and a
    // later DependencyResult does not change this answer.
    const DependencyStatus status = SharedPush().dependencies;
    // The future has to be kept: the destructor of one from std::async waits for its task, so
    // dropping it here would make this call block.
    SharedPush().checks.push_back(
        std::make_shared<std::future<void>>(std::async(std::launch::async, [answer = std::move(answer), status] {
            if (answer) answer(status);
        })));
}

void PushMessaging::DependencyResult(DependencyStatus status) { SharedPush().dependencies = status; }

void PushMessaging::Subscribe(const std::string& topic) { SharedPush().topics.push_back(topic); }
const std::vector<std::string>& PushMessaging::Topics() { return SharedPush().topics; }

void PushMessaging::RequestPermission() { SharedPush().permissionRequested = true; }
bool PushMessaging::permissionRequested() { return SharedPush().permissionRequested; }

Event<const std::string&>& PushMessaging::TokenReceived() { return SharedPush().tokenReceived; }
Event<const PushMessaging::Message&>& PushMessaging::MessageReceived() { return SharedPush().messageReceived; }

void PushMessaging::DeliverToken(const std::string& token) { SharedPush().tokenReceived.Invoke(token); }
void PushMessaging::DeliverMessage(const Message& message) { SharedPush().messageReceived.Invoke(message); }

} // namespace engine
