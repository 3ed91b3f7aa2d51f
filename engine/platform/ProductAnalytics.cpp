/*
 * Records analytics calls in one per-engine Record. Each mutating method updates its own field and
 * then appends a line to the shared call log, so the fields show the latest state and the log
 * shows the order.
 */
#include "engine/platform/ProductAnalytics.h"

#include "engine/core/PerEngine.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

ProductAnalytics::Record& SharedAnalytics() { return PerEngineState<ProductAnalytics::Record>(); }

} // namespace

void ProductAnalytics::Init() {
    SharedAnalytics().initialized = true;
    SharedAnalytics().calls.push_back("Init");
}

void ProductAnalytics::UseDebugToken() {
    SharedAnalytics().debugToken = true;
    SharedAnalytics().calls.push_back("UseDebugToken");
}

void ProductAnalytics::Identify(const std::string& distinctId) {
    SharedAnalytics().distinctId = distinctId;
    SharedAnalytics().calls.push_back("Identify " + distinctId);
}

void ProductAnalytics::Alias(const std::string& alias) {
    SharedAnalytics().aliases.push_back(alias);
    SharedAnalytics().calls.push_back("Alias " + alias);
}

void ProductAnalytics::Increment(const std::string& counter, double amount) {
    SharedAnalytics().counters[counter] += amount;
    SharedAnalytics().calls.push_back(Format("Increment {0} {1}", counter, amount));
}

void ProductAnalytics::SetPushDeviceToken(const JsonValue& token) {
    SharedAnalytics().pushDeviceToken = token;
    SharedAnalytics().calls.push_back("SetPushDeviceToken");
}

// Gives the live record, not a snapshot: later calls show through the reference, and the first
// access under a new engine clears it in place.
const ProductAnalytics::Record& ProductAnalytics::Recorded() { return SharedAnalytics(); }

} // namespace engine
