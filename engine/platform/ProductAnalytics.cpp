#include "engine/platform/ProductAnalytics.h"

#include "engine/core/PerEngine.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

ProductAnalytics::Record& State() { return PerEngineState<ProductAnalytics::Record>(); }

} // namespace

void ProductAnalytics::Init() {
    State().initialized = true;
    State().calls.push_back("Init");
}

void ProductAnalytics::UseDebugToken() {
    State().debugToken = true;
    State().calls.push_back("UseDebugToken");
}

void ProductAnalytics::Identify(const std::string& distinctId) {
    State().distinctId = distinctId;
    State().calls.push_back("Identify " + distinctId);
}

void ProductAnalytics::Alias(const std::string& alias) {
    State().aliases.push_back(alias);
    State().calls.push_back("Alias " + alias);
}

void ProductAnalytics::Increment(const std::string& counter, double amount) {
    State().counters[counter] += amount;
    State().calls.push_back(Format("Increment {0} {1}", counter, amount));
}

void ProductAnalytics::SetPushDeviceToken(const JsonValue& token) {
    State().pushDeviceToken = token;
    State().calls.push_back("SetPushDeviceToken");
}

const ProductAnalytics::Record& ProductAnalytics::Recorded() { return State(); }

} // namespace engine
