#pragma once
#include "engine/core/ObjectTemplate.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class SpriteAtlas;
} // namespace engine

enum class DVtheme { CAR = 0, BOAT = 1, SPACE = 2 };

// One world of the rocket drive, chosen by the content's theme as an index:
// its trap, its driving character, its pictures, its engine sound and its obstacles.
struct RocketDriveData {
    DVtheme theme = DVtheme::CAR;
    engine::ObjectTemplate obstacle_blackhole;
    engine::ObjectTemplate CharacterPlayer;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::AudioClip> audioClip;
    std::vector<engine::ObjectTemplate> obstacles;
    std::vector<engine::ObjectTemplate> obstaclesMove;
};
