#pragma once
#include "engine/media/AnimatorController.h"

#include <memory>

namespace Zerezore3V::CharacterTemplates {

// The playroom characters' animator: a bool for each key of the animation table (and the
// greeting "SayHi"), the variant float "Blend01", "speed", "direction" and "tabcount"; each
// key's state plays a blend tree of its variants over "Blend01" while its bool is set.
std::shared_ptr<const engine::AnimatorController> Controller();
// The animations a reply of the AI chat may trigger, one state per clip ("dance").
std::shared_ptr<const engine::AnimatorController> TriggerController();

// Registers "GamePrefabs/Zerezore3V/Characters/<type>_PlayRoomClone" for every character type:
// the body box and head capsule on the layer "Character", its figure, the animator, its five
// needs (full at 100, −2 a second) and its routine's activity template.
void Register();

} // namespace Zerezore3V::CharacterTemplates
