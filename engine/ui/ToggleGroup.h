#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at
// least one (the first registered is turned on when none is).
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void allowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle of the group off, raising their events when
    // sendCallback. A toggle not in the group is refused with an error.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the first registered toggle on when none is and switching off is
    // not allowed, and leaves only the first toggle on when several are.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
