/*
 * Keeps one process-wide list of services sorted by order and calls a given hook of each at the
 * stages of an engine's life. Register sorts at insertion, so the run functions just walk the list
 * from front to back.
 */
#include "engine/core/EngineServices.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Made on first use, so registrations from static initialisers of any
// source file find it ready whatever the order of initialisation.
std::vector<EngineService>& Services() {
    static std::vector<EngineService> services;
    return services;
}

template <typename Hook, typename... Args>
void RunAll(Hook EngineService::*hook, Args... args) {
    // A hook must not call Register: an insertion could move the elements this loop is walking.
    for (const EngineService& service : Services())
        if (service.*hook) (service.*hook)(args...);
}

} // namespace

bool EngineServices::Register(const EngineService& service) {
    auto& services = Services();
    // Equal orders go after the existing ones, so ties run in registration order: adding a 10 to
    // 10, 20 lands between them.
    const auto at = std::upper_bound(services.begin(), services.end(), service.order,
                                     [](int order, const EngineService& s) { return order < s.order; });
    services.insert(at, service);
    return true;
}

void EngineServices::Reset() { RunAll(&EngineService::reset); }
void EngineServices::Reset(int firstOrder, int lastOrder) {
    for (const EngineService& service : Services())
        if (service.reset && service.order >= firstOrder && service.order <= lastOrder) service.reset();
}
void EngineServices::BeginFrame(float unscaledDeltaTime) { RunAll(&EngineService::beginFrame, unscaledDeltaTime); }
void EngineServices::FixedStep(float fixedDeltaTime) { RunAll(&EngineService::fixedStep, fixedDeltaTime); }
void EngineServices::AfterUpdate(float deltaTime) { RunAll(&EngineService::afterUpdate, deltaTime); }
void EngineServices::AfterLateUpdate() { RunAll(&EngineService::afterLateUpdate); }
void EngineServices::AfterQuit() { RunAll(&EngineService::afterQuit); }
// Ascending order here too, not the reverse of the resets.
void EngineServices::Shutdown() { RunAll(&EngineService::shutdown); }

} // namespace engine
