#include "learning/Effect2DManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// Whether the object, one of its parents or one of its children is a button.
bool CarriesButton(const engine::GameObject* selected) {
    return selected && (selected->GetComponentInParent<engine::Button>() ||
                        selected->GetComponentInChildren<engine::Button>());
}

} // namespace

void Effect2DManager::Awake() {
    for (const effect& entry : Effect2DList) Effect2D[entry.ParticleName] = entry.PartileObject;
    if (!targetCamera) targetCamera = engine::Camera::main();
}

const engine::ObjectTemplate& Effect2DManager::GetEffect2D(EffectKey effectName) const {
    return Effect2D.at(effectName);
}

void Effect2DManager::SpawntoWorldPosition(engine::Vector3 ScreenPosition, EffectKey effect) {
    // A scene without a camera has no world to place an effect in (a camera made after Awake counts),
    // and an effect the scene does not carry is not shown.
    if (!targetCamera) targetCamera = engine::Camera::main();
    if (!targetCamera || !Effect2D.contains(effect)) return;
    engine::Vector3 world = targetCamera->ScreenToWorldPoint(ScreenPosition);
    world.z = 0.0f;
    engine::Object::Instantiate(GetEffect2D(effect), world, engine::Quaternion::identity());
}

void Effect2DManager::Update() {
    if (!isSpawnMousePaticle || !engine::Input::GetMouseButtonDown(0) || engine::Time::timeScale() <= 0.0f) return;
    SpawntoWorldPosition(engine::Input::mousePosition(), EffectKey::StarPopOut);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!CarriesButton(events ? events->currentSelectedGameObject() : nullptr)) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickEmpty");
    }
}
