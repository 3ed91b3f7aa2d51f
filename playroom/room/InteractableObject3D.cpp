#include "playroom/room/InteractableObject3D.h"

#include "foundation/utility/HelperExtension.h"
#include "playroom/room/CharacterBehaviour.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics3d/Rigidbody.h"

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

std::string InteractableObject3D::Pick(CharacterBehaviour& character) {
    static_cast<void>(character);
    return {};
}

engine::Vector3 InteractableObject3D::Unpick(CharacterBehaviour& character) {
    static_cast<void>(character);
    EnableReferencesCollider(true);
    return engine::Vector3::zero();
}

void PickableItem3D::Awake() {
    InteractableObject3D::Awake();
    colliderComponent = GetComponent<engine::Collider>();
}

bool PickableItem3D::SetupTargetElement(CharacterBehaviour& character, const std::string& name) {
    engine::Transform* element = HelperExtension::FindChild(character.transform(), name);
    if (!element) return false;
    transform()->SetParent(element, true);
    return true;
}

std::string PickableItem3D::Pick(CharacterBehaviour& character) {
    InteractableObject3D::Pick(character);
    pickCharacter = &character;
    previousPosition = transform()->position();
    previousRotation = transform()->rotation();
    previousParent = transform()->parent();
    if (!SetupTargetElement(character, targetElement)) return {};
    transform()->localRotation(engine::Quaternion::identity());
    transform()->localPosition(engine::Vector3::zero());
    Carry(true);
    return animationKey;
}

engine::Vector3 PickableItem3D::Unpick(CharacterBehaviour& character) {
    const engine::Vector3 point = InteractableObject3D::Unpick(character);
    transform()->SetParent(previousParent.get(), true);
    transform()->position(previousPosition);
    transform()->rotation(previousRotation);
    pickCharacter = nullptr;
    Carry(false);
    return point;
}

void PickableItem3D::Carry(bool carried) {
    if (itemRigidBody) {
        itemRigidBody->useGravity(!carried);
        itemRigidBody->isKinematic(carried);
    }
    if (colliderComponent) colliderComponent->enabled(!carried);
}

} // namespace Zerezore3V
