#include "app/AppScenes.h"
#include "app/DevScenes.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace vorlex {

void RegisterAppScenes() {
    // Until the start-up scenes exist the app starts in an empty scene.
    engine::SceneManager::RegisterScene("EmptyScene", [](engine::Scene) { engine::Debug::Log("EmptyScene built"); });
    RegisterDevScenes();
}

} // namespace vorlex
