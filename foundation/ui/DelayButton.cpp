/*
 * A click runs Delay, which disables the button and schedules EnabledButton by name. Awake
 * registers that name, and the string must be the same in Awake, Delay and OnDisable. OnEnable
 * comes before Start, so Btn looks the button up on demand.
 */
#include "foundation/ui/DelayButton.h"

#include "engine/ui/Button.h"

engine::Button* DelayButton::Btn() {
    if (!btn) btn = GetComponent<engine::Button>();
    return btn.get();
}

void DelayButton::Delay() {
    if (engine::Button* button = Btn()) button->interactable(false);
    Invoke("EnabledButton", delay);
}

void DelayButton::EnabledButton() {
    if (engine::Button* button = Btn()) button->interactable(true);
}

void DelayButton::Awake() { RegisterInvoke("EnabledButton", [this] { EnabledButton(); }); }

void DelayButton::Start() {
    if (engine::Button* button = Btn()) button->onClick().AddListener([this] { Delay(); });
}

void DelayButton::OnEnable() { EnabledButton(); }

void DelayButton::OnDisable() { CancelInvoke("EnabledButton"); }
