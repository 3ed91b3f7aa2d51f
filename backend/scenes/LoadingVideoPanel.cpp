/*
 * Registers the panel as a persistent overlay in Awake; Show and Hide switch its target, or do
 * nothing without one.
 */
#include "backend/scenes/LoadingVideoPanel.h"

#include "backend/scenes/PersistentOverlay.h"

void LoadingVideoPanel::Awake() { RegisterPersistentOverlay(instance, this); }

void LoadingVideoPanel::Show() {
    if (target) target->SetActive(true);
}

void LoadingVideoPanel::Hide() {
    if (target) target->SetActive(false);
}
