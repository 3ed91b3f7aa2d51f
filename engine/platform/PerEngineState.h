#pragma once
#include "engine/app/Application.h"

#include <memory>

namespace engine {

// The state of a platform service that every new engine starts afresh. A
// new engine drops the listeners of Application::quitting; a marker listener
// kept there tells that the state belongs to the engine that is running.
template <typename T>
T& PerEngineState() {
    static T state;
    static std::weak_ptr<int> marker;
    if (marker.expired()) {
        state = T{};
        auto alive = std::make_shared<int>(0);
        marker = alive;
        Application::quitting.Add([alive] {});
    }
    return state;
}

} // namespace engine
