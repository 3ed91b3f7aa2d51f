#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

// A prop that a 3D character picks up during an animation: it is attached to
// one of the character's children (a hand bone, say) found by name.
class FlashCardAnimation3D : public engine::MonoBehaviour {
public:
    struct ObjectTransform {
        engine::Vector3 position{};
        engine::Vector3 rotation{};  // Euler angles in degrees
        engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    std::string targetElement;
    ObjectTransform snapTransform;
    bool isSnap = false;
    engine::Ref<engine::GameObject> pickCharacter;
    bool isSelected = false;

    bool Selected() const { return isSelected; }
    void Selected(bool value) { isSelected = value; }
    bool IsPicked() const { return static_cast<bool>(pickCharacter); }

    // Records the character and, when it has the target child (any letter
    // case), moves the prop under it keeping the prop's local values, then
    // applies snapTransform when isSnap. Returns an empty text.
    std::string Pick(engine::GameObject* character);
    // Forgets the character and destroys the prop. Returns an empty text.
    std::string Unpick(engine::GameObject* character);
};

// The character side: its animation events spawn props from built-in
// templates, hand them to the character and take them away again.
class FlashCardCharacterScipte : public engine::MonoBehaviour {
public:
    engine::OrderedMap<std::string, engine::Ref<FlashCardAnimation3D>> spawnAnimationItems;

    void PlayAudio(const std::shared_ptr<engine::AudioClip>& audio);
    // A prop of the template name, unless the name is empty or one is already out.
    void OnAnimationSpawnObject(const std::string& name);
    void OnAnimationSpawnObjectEnd(const std::string& name);
};
