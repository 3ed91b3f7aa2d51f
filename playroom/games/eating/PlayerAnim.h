#pragma once
#include "playroom/characters/CharacterAnimationEventReceiver.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
} // namespace engine

namespace EatingGame {

// A character of the eating table: its type, and the animation events of its idle clip, whose
// end tells the game the table is ready for the next bite.
class PlayerAnim : public engine::MonoBehaviour, public CharacterAnimationEventReceiver {
public:
    CharacterType type = CharacterType::Pira;
    engine::Ref<engine::Animator> anim;

    CharacterType CharType() const { return type; }

    void OnIdleStart() override;
    void OnIdleEnd() override;

protected:
    void Start() override;
};

} // namespace EatingGame
