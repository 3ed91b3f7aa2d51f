#pragma once
#include "engine/core/EngineServices.h"

#include <tuple>

namespace engine {

// Resets of the state above the engine's own services run after those
// services have returned to their launch state: first the run's state
// (singletons, caches, flags of one run), then the static seams and the
// values remembered between scenes.
inline constexpr int kPerEngineStateOrder = 500;
inline constexpr int kPerEngineStaticsOrder = 600;

// Statics of one engine run (an app's seam, flag or remembered value): they
// keep the values they held when the program started, and every new engine
// (the app's start, each test) puts those values back. One registrar, a
// static object beside the statics' definition, names them once:
//     const engine::PerEngineStatics statics(Foo::onBar, Foo::lastPage);
template <typename... T>
class PerEngineStatics {
public:
    explicit PerEngineStatics(T&... statics) : statics_(statics...), launch_(statics...) {
        EngineServices::Register(
            {.name = "statics", .order = kPerEngineStaticsOrder, .reset = [this] { statics_ = launch_; }});
    }
    PerEngineStatics(const PerEngineStatics&) = delete;
    PerEngineStatics& operator=(const PerEngineStatics&) = delete;

private:
    std::tuple<T&...> statics_;
    std::tuple<T...> launch_;
};

namespace internal {

template <typename T>
struct PerEngineSlot {
    static inline T state{};
    static inline const bool registered =
        EngineServices::Register({.name = "state", .order = kPerEngineStateOrder, .reset = [] { state = T{}; }});
};

} // namespace internal

// The state of a source file's service that every new engine starts afresh:
// one T per type, value-initialised again whenever a new engine starts.
//     State& S() { return engine::PerEngineState<State>(); }
template <typename T>
T& PerEngineState() {
    static_cast<void>(internal::PerEngineSlot<T>::registered);
    return internal::PerEngineSlot<T>::state;
}

// A reset of one run's state that a plain value cannot express (a service to
// delete, a cache behind a lock), run whenever a new engine starts:
//     const bool registered = engine::ResetPerEngine("Cache", [] { Cached() = {}; });
inline bool ResetPerEngine(const char* name, std::function<void()> reset) {
    return EngineServices::Register({.name = name, .order = kPerEngineStateOrder, .reset = std::move(reset)});
}

// Resets the run's state (singletons, caches, ResetPerEngine and
// PerEngineState) as a new engine does, keeping the seams and the engine's
// services: for a test that plays the app's next run in the same scene.
inline void ResetRunState() { EngineServices::Reset(kPerEngineStateOrder, kPerEngineStateOrder); }

} // namespace engine
