#pragma once
#include "learning/RDSoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"

#include <string>

// Small steps the arrow path game's pieces share.
namespace ArrowPath {

inline constexpr const char* kObstacleTag = "obstacle";

// Whether the collider's object carries the tag.
inline bool Tagged(const engine::Collider2D* other, const char* tag) {
    return other && other->gameObject()->tag() == tag;
}

// A named sound of the scene's table.
inline void PlayNamed(const std::string& name, float volume = 1.0f) {
    if (auto* sounds = engine::Object::FindObjectOfType<RDSoundController>()) sounds->PlaySound(name, volume);
}

// Shows or hides a scene object that may be gone.
inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace ArrowPath
