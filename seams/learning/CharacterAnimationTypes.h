/*
 * Gives the mascots' characters, sizes, positions, states and animator names fixed numbers, and
 * pairs each enumerator with its text through ENGINE_ENUM_NAMES. Nothing here runs an animation;
 * the enums are a vocabulary in which one mood can appear as a State, a bool parameter and one or
 * more animator states. These are tied together by spelling, not by number, so going from one enum
 * to another needs an explicit mapping rather than a cast. Each enumerator is written twice, in
 * its enum and in its name table, and the two have to be changed together.
 */
#pragma once
#include "engine/text/EnumNames.h"

#include <cstdint>

// The names the mascots' animators are built on: bool parameters are the
// AnimationParameter names, states the AnimatorName names, triggers the State
// names of the states without a starter of their own, and the effect
// animator's triggers the CharacterEffect names.
namespace CharacterAnimation {

// DovoSpeechLab is a value of its own, so a comparison with Dovo does not match it. A
// value-initialised Character is Pira.
enum class Character : std::int32_t { Pira = 0, FrilloMonster = 1, Dovo = 2, DovoSpeechLab = 3 };
ENGINE_ENUM_NAMES(Character, {Character::Pira, "Pira"}, {Character::FrilloMonster, "FrilloMonster"},
                  {Character::Dovo, "Dovo"}, {Character::DovoSpeechLab, "DovoSpeechLab"})

enum class CharacterSize : std::int32_t { Small = 0, Medium = 1, Large = 2 };
ENGINE_ENUM_NAMES(CharacterSize, {CharacterSize::Small, "Small"}, {CharacterSize::Medium, "Medium"},
                  {CharacterSize::Large, "Large"})

enum class CharacterPosition : std::int32_t { Center = 0, Left = 1, Right = 2 };
ENGINE_ENUM_NAMES(CharacterPosition, {CharacterPosition::Center, "Center"}, {CharacterPosition::Left, "Left"},
                  {CharacterPosition::Right, "Right"})

enum class State : std::int32_t {
    // The one negative state: a State used directly as an array index would fall before the start.
    Hide = -1,
    None = 0,
    Idle = 1,
    Talk = 2,
    Listen = 3,
    Celebrate = 4,
    Greeting = 5,
    Incorrect = 6,
    Angry = 7,
    Funny1 = 8,
    Funny2 = 9,
    Happy = 10,
    Jump = 11,
    Lookaround = 12,
    Sad = 13,
    Scare = 14,
    Thinking = 15,
    Cry = 16,
    Instrument = 17,
    // The numbering has gaps, 18 to 99 and 102 to 200, so counting from None up to Chew passes
    // through numbers that name no state.
    Laugh = 100,
    Reaction = 101,
    Eat = 201,
    Chew = 202,
};
ENGINE_ENUM_NAMES(State, {State::Hide, "Hide"}, {State::None, "None"}, {State::Idle, "Idle"}, {State::Talk, "Talk"},
                  {State::Listen, "Listen"}, {State::Celebrate, "Celebrate"}, {State::Greeting, "Greeting"},
                  {State::Incorrect, "Incorrect"}, {State::Angry, "Angry"}, {State::Funny1, "Funny1"},
                  {State::Funny2, "Funny2"}, {State::Happy, "Happy"}, {State::Jump, "Jump"},
                  {State::Lookaround, "Lookaround"}, {State::Sad, "Sad"}, {State::Scare, "Scare"},
                  {State::Thinking, "Thinking"}, {State::Cry, "Cry"}, {State::Instrument, "Instrument"},
                  {State::Laugh, "Laugh"}, {State::Reaction, "Reaction"}, {State::Eat, "Eat"}, {State::Chew, "Chew"})

enum class AnimationParameter : std::int32_t {
    // Numbering starts at 1, so a value-initialised parameter names none of these. Some numbers
    // agree with State (Talk and IsTalk are both 2) and others do not: State::Listen is 3 while
    // IsListen is 1, and 15 is Thinking there but IsGreeting here.
    IsListen = 1,
    IsTalk = 2,
    IsHide = 3,
    IsCelebrate = 4,
    IsIncorrect = 5,
    IsEat = 6,
    IsAngry = 7,
    IsFunny1 = 8,
    IsFunny2 = 9,
    IsHappy = 10,
    IsJump = 11,
    IsLookaround = 12,
    IsSad = 13,
    IsScare = 14,
    IsGreeting = 15,
};
ENGINE_ENUM_NAMES(AnimationParameter, {AnimationParameter::IsListen, "IsListen"},
                  {AnimationParameter::IsTalk, "IsTalk"}, {AnimationParameter::IsHide, "IsHide"},
                  {AnimationParameter::IsCelebrate, "IsCelebrate"}, {AnimationParameter::IsIncorrect, "IsIncorrect"},
                  {AnimationParameter::IsEat, "IsEat"}, {AnimationParameter::IsAngry, "IsAngry"},
                  {AnimationParameter::IsFunny1, "IsFunny1"}, {AnimationParameter::IsFunny2, "IsFunny2"},
                  {AnimationParameter::IsHappy, "IsHappy"}, {AnimationParameter::IsJump, "IsJump"},
                  {AnimationParameter::IsLookaround, "IsLookaround"}, {AnimationParameter::IsSad, "IsSad"},
                  {AnimationParameter::IsScare, "IsScare"}, {AnimationParameter::IsGreeting, "IsGreeting"})

enum class AnimatorName : std::int32_t {
    // Hide, talk and listen are split into phases here, and laugh and reaction into two numbered
    // variants, so a single State such as Laugh corresponds to both laugh_01 and laugh_02.
    hide_out = 0,
    hide_in = 1,
    idle = 2,
    talk_out = 3,
    talk_loop = 4,
    talk_in = 5,
    listen_out = 6,
    listen_loop = 7,
    listen_in = 8,
    celebrate = 9,
    incorrect = 10,
    laugh_01 = 11,
    laugh_02 = 12,
    reaction_01 = 13,
    reaction_02 = 14,
};
// The texts keep the lower case and underscores of the enumerators, because an animator state is
// found by its exact name.
ENGINE_ENUM_NAMES(AnimatorName, {AnimatorName::hide_out, "hide_out"}, {AnimatorName::hide_in, "hide_in"},
                  {AnimatorName::idle, "idle"}, {AnimatorName::talk_out, "talk_out"},
                  {AnimatorName::talk_loop, "talk_loop"}, {AnimatorName::talk_in, "talk_in"},
                  {AnimatorName::listen_out, "listen_out"}, {AnimatorName::listen_loop, "listen_loop"},
                  {AnimatorName::listen_in, "listen_in"}, {AnimatorName::celebrate, "celebrate"},
                  {AnimatorName::incorrect, "incorrect"}, {AnimatorName::laugh_01, "laugh_01"},
                  {AnimatorName::laugh_02, "laugh_02"}, {AnimatorName::reaction_01, "reaction_01"},
                  {AnimatorName::reaction_02, "reaction_02"})

enum class CharacterEffect : std::int32_t { OnSmoke = 0, OnSmokeStar = 1 };
ENGINE_ENUM_NAMES(CharacterEffect, {CharacterEffect::OnSmoke, "OnSmoke"}, {CharacterEffect::OnSmokeStar, "OnSmokeStar"})

} // namespace CharacterAnimation
