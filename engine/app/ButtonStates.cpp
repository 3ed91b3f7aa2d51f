#include "engine/app/ButtonStates.h"

namespace engine {

void ButtonStates::BeginFrame() {
    down_.clear();
    up_.clear();
    std::vector<std::pair<int, bool>> later;
    for (const auto& [button, pressed] : pending_) {
        if (down_.contains(button) || up_.contains(button)) {
            later.emplace_back(button, pressed); // this button already changed this frame
        } else if (pressed && !held_.contains(button)) {
            held_.insert(button);
            down_.insert(button);
        } else if (!pressed && held_.contains(button)) {
            held_.erase(button);
            up_.insert(button);
        }
        // Otherwise the button is already in that state: nothing changes.
    }
    pending_ = std::move(later);
}

} // namespace engine
