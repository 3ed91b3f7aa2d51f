#include "playroom/room/InteractableObject3D.h"

#include "playroom/room/CharacterBehaviour.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics3d/Collider.h"

#include <algorithm>

namespace Zerezore3V {

bool InteractableObject3D::IsIgnore(const CharacterBehaviour& character) const {
    return std::find(ignoreCharacters.begin(), ignoreCharacters.end(), character.CharType()) != ignoreCharacters.end();
}

void InteractableObject3D::Selected(bool value) {
    isSelected = value;
    const engine::Color glow = value ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f} : engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    for (const engine::Ref<engine::GameObject>& part : referenceObjects) {
        if (!part) continue;
        for (engine::Renderer* renderer : part->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& material : renderer->materials())
                if (material) material->SetColor("_EmissionColor", glow);
    }
}

void InteractableObject3D::EnableReferencesCollider(bool enable) {
    for (const engine::Ref<engine::GameObject>& part : referenceObjects) {
        if (!part) continue;
        for (engine::Collider* collider : part->GetComponentsInChildren<engine::Collider>(true))
            collider->enabled(enable);
    }
}

} // namespace Zerezore3V
