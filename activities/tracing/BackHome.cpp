/*
 * Shows the shared back button with a callback that looks up both singletons at tap time, so one
 * missing by then is simply skipped.
 */
#include "activities/tracing/BackHome.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/ui/UniversalBack.h"

namespace BackHome {

void Show() {
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
        });
}

} // namespace BackHome
