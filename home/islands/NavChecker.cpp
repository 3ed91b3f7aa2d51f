/*
 * Destroys the island map panel on request and, when destroyed itself, cancels its pending
 * "Process" call.
 */
#include "home/islands/NavChecker.h"

#include "home/islands/NavIslandsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

void NavChecker::ClearPanel() {
    if (islandsPanel) engine::Object::Destroy(islandsPanel->gameObject());
    islandsPanel.reset();
}

void NavChecker::OnDestroy() {
    if (IsInvoking("Process")) CancelInvoke("Process");
}
