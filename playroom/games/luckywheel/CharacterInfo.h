#pragma once
#include "playroom/characters/ICharacterAnimationEvent.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
} // namespace engine

// On a mascot's model: receives its animation events, none of which the wheel answers, and
// greets on request.
class CharacterInfo : public engine::MonoBehaviour, public ICharacterAnimationEvent {
public:
    engine::Ref<engine::Animator> characterAnim;

    void SayHiAnimation();
};
