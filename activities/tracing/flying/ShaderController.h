#pragma once
#include "foundation/core/Singleton.h"

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace FlyingGame {

// One scrolling layer of the backdrop material.
struct ShaderData {
    float speed = 0.0f;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float oppacity = 0.0f;
    float intensity = 1.0f;
};

// Feeds the backdrop material: the still picture as "_Background", layer n
// (from 1) as "_Texture<n>" with its "USpeed" and "Opacity", and the material's
// clock "_TimeScale", which runs while the game is not paused.
class ShaderController : public Singleton<ShaderController> {
public:
    std::shared_ptr<engine::Material> mat;  // set in the scene
    std::vector<ShaderData> shaderDataList; // preset layers
    std::shared_ptr<engine::Sprite> mainBackground;
    float shaderTimer = 0.0f;
    std::string time_name = "_TimeScale";

    void Initiate();
    // Empties the material, so the next game starts from a blank backdrop.
    void Clear();

protected:
    void Update() override;
    void OnApplicationQuit() override;
};

} // namespace FlyingGame
