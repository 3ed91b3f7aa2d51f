#pragma once
#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/EnumNames.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stand-in of the push-messaging client. It talks to no service: tests and
// the app's runner script what the client reports (the dependency check's
// answer, the device token, received messages) and read back what the app
// asked of it (topics, the permission request). A new engine starts afresh.
class PushMessaging {
public:
    enum class DependencyStatus {
        Available = 0,
        UnavailableDisabled = 1,
        UnavailableInvalid = 2,
        UnavailableMissing = 3,
        UnavailablePermission = 4,
        UnavailableUpdaterequired = 5,
        UnavailableUpdating = 6,
        UnavailableOther = 7,
    };
    ENGINE_NESTED_ENUM_NAMES(DependencyStatus, {DependencyStatus::Available, "Available"},
                             {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
                             {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
                             {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
                             {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
                             {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
                             {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
                             {DependencyStatus::UnavailableOther, "UnavailableOther"})

    // A received message as the app reads it: its data, a string map that a
    // notification-only message lacks.
    struct Message {
        std::optional<OrderedMap<std::string, std::string>> Data;
    };

    // Checks, and where needed repairs, the client's dependencies on the
    // device; the answer arrives on a worker thread, as the real client's does.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    // What the next check answers; Available unless set.
    static void DependencyResult(DependencyStatus status);

    static void Subscribe(const std::string& topic);
    // The topics subscribed, in order, repeats included.
    static const std::vector<std::string>& Topics();
    static void RequestPermission();
    static bool permissionRequested();

    // Raised on the main thread by DeliverToken and DeliverMessage.
    static Event<const std::string&>& TokenReceived();
    static Event<const Message&>& MessageReceived();
    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const Message& message);
};

} // namespace engine
