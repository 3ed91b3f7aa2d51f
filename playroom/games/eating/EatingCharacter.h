#pragma once
#include "seams/playroom/CharacterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Slider;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace EatingGame {

// A mascot at the eating table: whether it plays, what it asks for, its Hunger bar, its
// thought cloud, animators, effects and voice lines. The scene keeps one per character type,
// at the index of its type.
struct EatingCharacter {
    bool active = false;
    CharacterType character = CharacterType::Pira;
    bool isFull = false;
    // Accepts any food and never asks for a particular one again.
    bool eatAll = false;
    // The food asked for now (lower case, and its Chinese name); empty while asking for nothing.
    std::string foodFavoriteName, foodFavoriteNameChinese;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::SpriteRenderer> foodFavoriteSpr;
    engine::Ref<engine::Animator> animFoodThinking, animCharacter;
    engine::Ref<engine::ParticleSystem> particleFX, fullParticleFX;
    std::shared_ptr<engine::AudioClip> openMouthSFX, chewSFX, incorrectSFX;
    // The English voice lines of the two kinds of request; the Chinese ones are kept unplayed.
    std::shared_ptr<engine::AudioClip> iwant_eng, can_give_me_eng, iwant_chi, can_give_me_chi;
};

// A food of the school mode's own list: its name, item id and the amount shown.
struct FoodData {
    std::string name;
    std::string _id;
    std::int32_t userHaveItem = 0;
};

// A food's template, named with the food's name in upper case, and what the game reads of the
// food it makes: its name, its Chinese name and its picture.
struct FoodTemplate {
    engine::ObjectTemplate prefab;
    std::string objName, objNameChinese;
    std::shared_ptr<engine::Sprite> sprite;
};

} // namespace EatingGame
