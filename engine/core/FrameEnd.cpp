/*
 * Holds keyed work in one static list until the engine drains it.
 */
#include "engine/core/FrameEnd.h"

#include "engine/core/Engine.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::pair<std::string, std::function<void()>>>& Pending() {
    static std::vector<std::pair<std::string, std::function<void()>>> pending;
    return pending;
}

} // namespace

void FrameEnd::Once(const std::string& key, std::function<void()> work) {
    if (!Engine::Current()) {
        work();
        return;
    }
    auto& pending = Pending();
    // The first work given for a key is kept and later ones are dropped.
    for (const auto& entry : pending)
        if (entry.first == key) return;
    pending.emplace_back(key, std::move(work));
}

void FrameEnd::RunPending() {
    auto& pending = Pending();
    while (!pending.empty()) {
        // Moved out first, so work may call Once while it runs, even with its own key; that lands
        // in the next pass.
        auto batch = std::move(pending);
        pending.clear();
        for (auto& [key, work] : batch) work();
    }
}

} // namespace engine
