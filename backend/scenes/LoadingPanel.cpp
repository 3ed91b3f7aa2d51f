/*
 * Shows one child at a time as the waiting overlay: Show selects the child by mode and remembers
 * it in target, which Hide then switches off.
 */
#include "backend/scenes/LoadingPanel.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/PersistentOverlay.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

void LoadingPanel::Awake() { RegisterPersistentOverlay(instance, this); }

void LoadingPanel::Show(bool iqnoreLoadingScreen, Mode mode) {
    const auto* loading = LoadingScreenManager::Instance();
    if (!iqnoreLoadingScreen && loading && loading->IsLoading()) {
        engine::Debug::LogWarning(
            "[LoadingPanel] Not show 'LoadingPanel' because 'LoadingScreenManager' not finished");
        return;
    }
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
    if (progressText) progressText->text("");
    const int index = static_cast<int>(mode);
    // An index out of range leaves target as it was; if nothing has been shown yet, target is
    // empty and no child appears.
    if (index >= 0 && index < transform()->childCount()) target = transform()->GetChild(index)->gameObject();
    if (target) target->SetActive(true);
}

void LoadingPanel::Hide() {
    if (target) target->SetActive(false);
}

void LoadingPanel::Progress(float value) {
    // The value is a fraction, not a percentage: 0.25 is shown as 25 percent.
    if (progressText) progressText->text(engine::Format("{0:P0}", value));
}
