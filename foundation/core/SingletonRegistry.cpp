#include "foundation/core/SingletonRegistry.h"

#include "engine/app/Application.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Entry {
    bool* joined;
    std::function<void()> reset;
};

struct RegistryState {
    std::mutex mutex;
    std::vector<Entry> entries;
    // Alive while the marker listener is kept by Application::quitting.
    std::weak_ptr<int> marker;
};

RegistryState& State() {
    // Never destroyed: singletons may be touched while statics are torn down.
    static auto* state = new RegistryState();
    return *state;
}

} // namespace

bool SingletonRegistry::Join(bool& joined, std::function<void()> reset) {
    auto& state = State();
    std::vector<Entry> expired;
    {
        std::lock_guard lock(state.mutex);
        if (state.marker.expired()) {
            expired.swap(state.entries);
            for (auto& entry : expired) *entry.joined = false;
            auto marker = std::make_shared<int>(0);
            state.marker = marker;
            engine::Application::quitting.Add([marker] {});
        }
    }
    // Outside the lock: a reset may destroy a service that touches other singletons.
    for (auto& entry : expired) entry.reset();

    std::lock_guard lock(state.mutex);
    if (joined) return false;
    joined = true;
    state.entries.push_back({&joined, std::move(reset)});
    return true;
}
