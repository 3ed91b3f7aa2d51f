/*
 * Holds attribution data in memory, in one state object fetched through PerEngineState by every
 * method. SendEvent just appends a name to the list that Events() exposes by reference.
 */
#include "engine/platform/Attribution.h"

#include "engine/core/PerEngine.h"
#include "engine/text/Guid.h"

namespace engine {
namespace {

struct AttributionState {
    bool stopped = false;
    std::string installId;
    std::vector<std::string> events;
    std::string uninstallToken;
};

AttributionState& SharedAttribution() { return PerEngineState<AttributionState>(); }

} // namespace

bool Attribution::isStopped() { return SharedAttribution().stopped; }
void Attribution::Stop(bool stopped) { SharedAttribution().stopped = stopped; }

std::string Attribution::InstallId() {
    // Generated on first read and then kept, so later reads agree; storing an empty id makes the
    // next read generate another.
    if (SharedAttribution().installId.empty()) SharedAttribution().installId = Guid::NewGuid().ToString();
    return SharedAttribution().installId;
}
void Attribution::InstallId(const std::string& value) { SharedAttribution().installId = value; }

void Attribution::SendEvent(const std::string& name) {
    // Events sent while stopped are dropped, not queued, so Stop(false) does not bring them back.
    if (!SharedAttribution().stopped) SharedAttribution().events.push_back(name);
}

const std::vector<std::string>& Attribution::Events() { return SharedAttribution().events; }

const std::string& Attribution::UninstallToken() { return SharedAttribution().uninstallToken; }
void Attribution::UpdateServerUninstallToken(const std::string& token) { SharedAttribution().uninstallToken = token; }

} // namespace engine
