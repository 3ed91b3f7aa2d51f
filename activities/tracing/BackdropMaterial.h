#pragma once
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

// A layered scrolling backdrop on a material: the still picture as
// "_Background", layer n (from 1) as "_Texture<n>" with its "USpeed" and
// "Opacity", and a clock float the material scrolls by.
namespace BackdropMaterial {

// One scrolling layer.
struct ShaderData {
    float speed = 0.0f;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float oppacity = 0.0f;
    float intensity = 1.0f;
};

// Feeds the picture and the layers, each layer's speed times speedScale; a
// layer without a sprite is made invisible.
void Initiate(engine::Material& mat, const std::shared_ptr<engine::Sprite>& background,
              const std::vector<ShaderData>& layers, float speedScale);
// Empties the material and stops its clock and layers.
void Clear(engine::Material& mat, const std::vector<ShaderData>& layers, const std::string& timeName);

} // namespace BackdropMaterial
