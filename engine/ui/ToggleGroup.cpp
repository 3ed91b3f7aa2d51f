/*
 * Keeps the list of registered toggles and corrects their values through the toggles' own setters.
 * Those setters call back into the group, through AnyTogglesOn and NotifyToggleOn, so the list and
 * allowSwitchOff_ must be right before a toggle is changed.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Debug.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    auto found = std::find_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == toggle; });
    if (!toggle || found == toggles_.end()) {
        Debug::LogError("Toggle " + (toggle ? toggle->name() : std::string("null")) + " is not part of ToggleGroup " +
                        name());
        return;
    }
    // Setters can run callbacks that register or unregister toggles, so the loop walks a copy that
    // such edits cannot disturb.
    std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles) {
        if (!t || t.get() == toggle) continue;
        if (sendCallback) t->isOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    auto found = std::find_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == toggle; });
    if (found == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle is gone are dropped on the way.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->isOn(true);
        // Toggle::Set notifies the group only while both are active; this call covers the other
        // cases.
        NotifyToggleOn(toggles_.front().get());
    }
    // Collected after the step above, since that may have changed which toggles are on.
    std::vector<Toggle*> active = ActiveToggles();
    if (active.size() <= 1) return;
    for (Toggle* toggle : active)
        if (toggle != active.front()) toggle->isOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool oldAllowSwitchOff = allowSwitchOff_;
    // While this is false, Toggle::Set turns the last toggle on back on, so it is lifted for the
    // loop and then restored.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles) {
        if (!t) continue;
        if (sendCallback) t->isOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = oldAllowSwitchOff;
}

} // namespace engine
