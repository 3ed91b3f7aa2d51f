/*
 * Runs the callback of the latest Show(callback) when the close button is clicked, and only then
 * hides the panel.
 */
#include "home/islands/NavIslandsPanel.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/ui/Button.h"

void NavIslandsPanel::Start() {
    if (closeBtn) closeBtn->onClick().AddListener([this] {
        QuorSafetyAction::SafeInvoke(_callback);
        UIPanelBehaviour::Hide();
    });
}

void NavIslandsPanel::Show(std::function<void()> callback) {
    SoundClick();
    _callback = std::move(callback);
    UIPanelBehaviour::Show();
}
