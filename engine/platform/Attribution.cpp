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

AttributionState& State() { return PerEngineState<AttributionState>(); }

} // namespace

bool Attribution::isStopped() { return State().stopped; }
void Attribution::Stop(bool stopped) { State().stopped = stopped; }

std::string Attribution::InstallId() {
    if (State().installId.empty()) State().installId = Guid::NewGuid().ToString();
    return State().installId;
}
void Attribution::InstallId(const std::string& value) { State().installId = value; }

void Attribution::SendEvent(const std::string& name) {
    if (!State().stopped) State().events.push_back(name);
}

const std::vector<std::string>& Attribution::Events() { return State().events; }

const std::string& Attribution::UninstallToken() { return State().uninstallToken; }
void Attribution::UpdateServerUninstallToken(const std::string& token) { State().uninstallToken = token; }

} // namespace engine
