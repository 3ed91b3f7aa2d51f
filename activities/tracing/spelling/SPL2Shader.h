/*
 * Ties a shared material to its background picture and layer list, so that setup, clearing and the
 * clearing at quit all work on the same one.
 */
#pragma once
#include "activities/tracing/BackdropMaterial.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

// The runner's layered scrolling background on a material.
class SPL2Shader : public engine::MonoBehaviour {
public:
    using ShaderData = BackdropMaterial::ShaderData;

    std::shared_ptr<engine::Material> mat; // set in the scene
    std::vector<ShaderData> shaderDataList;
    std::shared_ptr<engine::Sprite> mainBackground;
    float shaderTimer = 0.0f;
    // Passed to BackdropMaterial::Clear, but not to Initiate.
    std::string time_name = "_TimeScale";

    void Initiate();
    void Clear();

protected:
    void OnApplicationQuit() override;
};
