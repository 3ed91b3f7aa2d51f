#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Sprite.h"

#include <memory>
#include <vector>

namespace LiveClass {

// Shows a picture drawn at random from `sprites` on the image of its object each time it is enabled.
class RandomImage : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

protected:
    void OnEnable() override;
};

} // namespace LiveClass
