#pragma once
#include "activities/tracing/BackdropMaterial.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace FlyingGame {

class FlyingGameManager;

using ShaderData = BackdropMaterial::ShaderData;

// Feeds the backdrop material: the still picture as "_Background", layer n
// (from 1) as "_Texture<n>" with its "USpeed" and "Opacity", and the material's
// clock "_TimeScale", which runs while the game is not paused.
class ShaderController : public Singleton<ShaderController> {
public:
    std::shared_ptr<engine::Material> mat; // set in the scene
    // Set in the scene: the game whose speed and pause the backdrop follows.
    engine::Ref<FlyingGameManager> flyingGameManager;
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
