#pragma once
#include <functional>

// The singleton bases keep their state in statics per type, yet every engine
// must start with clean singletons (each test makes a fresh one). A new engine
// drops the listeners of Application::quitting; the registry keeps a marker
// listener there, and the first singleton access that finds the marker gone
// runs the reset of every type that joined under the previous engine.
class SingletonRegistry {
public:
    // Called by every singleton access. Runs the pending resets when a new
    // engine started since the previous call; then, when `joined` is false,
    // sets it, keeps `reset` (which runs at the next engine change, after
    // which `joined` is false again) and returns true.
    static bool Join(bool& joined, std::function<void()> reset);
};
