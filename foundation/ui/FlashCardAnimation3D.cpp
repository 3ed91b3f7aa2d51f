/*
 * Attaches props to a character for part of an animation and takes them away again. The spawn
 * event loads a template by name, instantiates it, has the prop pick the character and records it
 * in spawnAnimationItems; the end event finds it under the same name, has it destroy itself and
 * drops the entry.
 */
#include "foundation/ui/FlashCardAnimation3D.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

std::string FlashCardAnimation3D::Pick(engine::GameObject* character) {
    // Recorded before the search, so with a character given IsPicked is true even when the target
    // child is missing and the prop stays where it was.
    pickCharacter = character;
    engine::Transform* holder = character ? HelperExtension::FindChild(character->transform(), targetElement) : nullptr;
    if (!holder) return {};
    transform()->SetParent(holder, false);
    if (isSnap) {
        transform()->localPosition(snapTransform.position);
        transform()->localEulerAngles(snapTransform.rotation);
        transform()->localScale(snapTransform.scale);
    }
    return {};
}

std::string FlashCardAnimation3D::Unpick(engine::GameObject*) {
    pickCharacter.reset();
    engine::Object::Destroy(gameObject());
    return {};
}

void FlashCardCharacterScipte::PlayAudio(const std::shared_ptr<engine::AudioClip>& audio) {
    if (audio) SoundManager::Current().PlaySound(audio);
}

void FlashCardCharacterScipte::OnAnimationSpawnObject(const std::string& name) {
    if (name.empty()) return;
    // An entry whose prop is gone counts as absent, so the name can be spawned again.
    if (auto it = spawnAnimationItems.find(name); it != spawnAnimationItems.end() && it->second) return;
    const engine::ObjectTemplate original = engine::Resources::Load<engine::ObjectTemplate>(name);
    if (!original) {
        engine::Debug::LogError("No prop template named " + name);
        return;
    }
    engine::GameObject* made = engine::Object::Instantiate(original);
    auto* prop = made->GetComponent<FlashCardAnimation3D>();
    if (!prop) {
        engine::Debug::LogError("The template " + name + " is not a prop");
        // The copy already exists by now, so it is destroyed instead of being left in the scene.
        engine::Object::Destroy(made);
        return;
    }
    prop->Pick(gameObject());
    spawnAnimationItems[name] = prop;
}

void FlashCardCharacterScipte::OnAnimationSpawnObjectEnd(const std::string& name) {
    if (name.empty()) return;
    auto it = spawnAnimationItems.find(name);
    if (it == spawnAnimationItems.end()) return;
    // The prop may be gone already; the entry is erased either way.
    if (it->second) it->second->Unpick(gameObject());
    spawnAnimationItems.erase(name);
}
