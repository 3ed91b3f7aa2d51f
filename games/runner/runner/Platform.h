#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace RunningGameV1 {

// A one-way platform of the older runner's scene, dressed by the theme.
class Platform : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> targets; // set in the scene

    // The sprite on every target.
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
};

// A pooled obstacle's picture, drawn from the theme atlas when the pool is filled.
class ObstacleHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> obstacleSprite; // set on the template
};

} // namespace RunningGameV1
