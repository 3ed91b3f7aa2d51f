#include "app/AppServices.h"

#include "backend/startup/PersistentServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

#include <utility>

namespace vorlex {

void RegisterSceneWithServices(std::string name, engine::SceneManager::SceneBuilder builder) {
    engine::SceneManager::RegisterScene(std::move(name), [builder = std::move(builder)](engine::Scene scene) {
        builder(scene);
        PersistentServices::Ensure();
        // Touches reach a scene's controls through its event system; a scene built without
        // one gets its own.
        if (!engine::Object::FindObjectOfType<engine::EventSystem>(true))
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    });
}

} // namespace vorlex
