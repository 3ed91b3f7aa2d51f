#pragma once
#include "engine/json/JsonValue.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stand-in of the product-analytics SDK. It sends nothing: it records what
// the app hands it (initialisation, identity, user counters and the push
// device token) so that the app's use of it can be read back. A new engine
// starts with nothing recorded.
class ProductAnalytics {
public:
    struct Record {
        bool initialized = false;
        bool debugToken = false;
        std::string distinctId;            // the last identity
        std::vector<std::string> aliases;  // in the order given
        OrderedMap<std::string, double> counters;
        std::optional<JsonValue> pushDeviceToken;
        // Every call in order: "Init", "UseDebugToken", "Identify <id>",
        // "Alias <id>", "Increment <counter> <amount>", "SetPushDeviceToken".
        std::vector<std::string> calls;
    };

    static void Init();
    // Reports to the SDK's debug project from now on.
    static void UseDebugToken();
    static void Identify(const std::string& distinctId);
    static void Alias(const std::string& alias);
    static void Increment(const std::string& counter, double amount);
    static void SetPushDeviceToken(const JsonValue& token);

    static const Record& Recorded();
};

} // namespace engine
