/*
 * Shows either the wheel or the two buttons as the toggle changes; Start applies no state itself,
 * so the scene's own settings stand until the first change.
 */
#include "devtools/TestUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

void TestUIManager::Start() {
    if (!steeringToggle) return;
    steeringToggle->onValueChanged.AddListener(this, [this](bool isOn) { OnSteeringChanged(isOn); });
}

void TestUIManager::OnSteeringChanged(bool isOn) {
    if (steeringWheel) steeringWheel->SetActive(isOn);
    if (steeringButtonL) steeringButtonL->SetActive(!isOn);
    if (steeringButtonR) steeringButtonR->SetActive(!isOn);
}
