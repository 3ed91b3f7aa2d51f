#pragma once
#include "seams/learning/CharacterAnimationTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// On the scene's "Camera3D": the scene's 3D models of the mini-chat mascots.
class MinichatSelectCharacter : public engine::MonoBehaviour {
public:
    // The model of Pira, FrilloMonster or Dovo, remembered as the last one
    // chosen; any other value returns the last one chosen.
    engine::GameObject* GetCharacter(CharacterAnimation::Character character) {
        using CharacterAnimation::Character;
        if (character == Character::Pira) last_ = pira;
        else if (character == Character::FrilloMonster) last_ = frilloMonster;
        else if (character == Character::Dovo) last_ = dovo;
        return last_.get();
    }

    engine::Ref<engine::GameObject> pira, frilloMonster, dovo; // set in the scene

private:
    engine::Ref<engine::GameObject> last_;
};
