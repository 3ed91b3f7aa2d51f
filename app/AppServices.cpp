#include "app/AppServices.h"

#include "backend/startup/PersistentServices.h"

#include <utility>

namespace vorlex {

void RegisterSceneWithServices(std::string name, engine::SceneManager::SceneBuilder builder) {
    engine::SceneManager::RegisterScene(std::move(name), [builder = std::move(builder)](engine::Scene scene) {
        builder(scene);
        PersistentServices::Ensure();
    });
}

} // namespace vorlex
