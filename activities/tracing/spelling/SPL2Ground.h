#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <memory>

namespace engine {
class SpriteShapeController;
}

// One piece of the runner's ground: a sprite shape filled with its sprite's texture.
class SPL2Ground : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteShapeController> shape;
    std::shared_ptr<engine::Sprite> spriteFill;

protected:
    void Start() override;
};
