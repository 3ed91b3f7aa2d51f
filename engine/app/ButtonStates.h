#pragma once
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

// The held state of a set of buttons (keys, or mouse buttons) with the presses and
// releases of the current frame. Presses and releases are queued as they are
// injected and applied at BeginFrame, at most one change per button per frame: a
// press and release injected between two frames show as a down frame followed by
// an up frame, so no click is lost and "down" is never seen without "held".
class ButtonStates {
public:
    void Queue(int button, bool pressed) { pending_.emplace_back(button, pressed); }
    void BeginFrame();

    bool Held(int button) const { return held_.contains(button); }
    bool Down(int button) const { return down_.contains(button); }
    bool Up(int button) const { return up_.contains(button); }
    bool AnyHeld() const { return !held_.empty(); }
    bool AnyDown() const { return !down_.empty(); }

private:
    std::vector<std::pair<int, bool>> pending_;
    std::unordered_set<int> held_;
    std::unordered_set<int> down_;
    std::unordered_set<int> up_;
};

} // namespace engine
