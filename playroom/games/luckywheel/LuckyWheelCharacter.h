#pragma once
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Animator;
class AudioClip;
} // namespace engine

namespace LuckyWheel {

// How a segment's question is answered; a segment keeps the name ("Speak", "YesOrNo").
enum class AnswerType { Speak = 0, YesOrNo = 1 };
const char* AnswerTypeName(AnswerType type);

// The wheel's mascots, named as the playroom's character types of the same numbers.
enum class Character { Pira = 0, Dovo = 1, Frillo = 2, Ombly = 3 };

} // namespace LuckyWheel

// One mascot of the scene: its animator and the clips of its Chinese questions.
struct LuckyWheelCharacter {
    bool active = false;
    LuckyWheel::Character character = LuckyWheel::Character::Pira;
    engine::Ref<engine::Animator> animCharacter;
    std::shared_ptr<engine::AudioClip> what_is_this_sfx;
    std::shared_ptr<engine::AudioClip> this_is_sfx;
    std::shared_ptr<engine::AudioClip> ma_sfx;
    std::shared_ptr<engine::AudioClip> yes_sfx; // not played by the game
    std::shared_ptr<engine::AudioClip> no_sfx;  // not played by the game
};
