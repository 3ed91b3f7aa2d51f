#include "activities/tracing/flying/ShaderController.h"
#include "activities/tracing/flying/FlyingGameManager.h"

#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace FlyingGame {

namespace {

std::string Layer(std::size_t n) { return "_Texture" + std::to_string(n); }

std::shared_ptr<engine::Texture> TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? sprite->texture() : nullptr;
}

} // namespace

void ShaderController::Initiate() {
    if (!mat) return;
    mat->SetTexture("_Background", TextureOf(mainBackground));
    const float gameSpeed = FlyingGameManager::SpeedNow();
    for (std::size_t n = 1; n <= shaderDataList.size(); ++n) {
        const ShaderData& layer = shaderDataList[n - 1];
        if (!layer.sprite) {
            mat->SetFloat(Layer(n) + "Opacity", 0.0f);
            continue;
        }
        layer.sprite->texture()->wrapMode(engine::TextureWrapMode::Repeat);
        mat->SetTexture(Layer(n), layer.sprite->texture());
        mat->SetFloat(Layer(n) + "USpeed", layer.speed * gameSpeed);
        mat->SetFloat(Layer(n) + "Opacity", layer.oppacity);
    }
}

void ShaderController::Update() {
    if (!mat || FlyingGameManager::PausedNow()) return;
    shaderTimer += engine::Time::deltaTime();
    mat->SetFloat(time_name, shaderTimer);
}

void ShaderController::Clear() {
    if (!mat) return;
    mat->SetTexture("_Background", nullptr);
    mat->SetFloat(time_name, 0.0f);
    for (std::size_t n = 1; n <= shaderDataList.size(); ++n) {
        const ShaderData& layer = shaderDataList[n - 1];
        if (layer.sprite) {
            layer.sprite->texture()->wrapMode(engine::TextureWrapMode::Repeat);
            mat->SetTexture(Layer(n), nullptr);
            mat->SetFloat(Layer(n) + "Opacity", 0.0f);
        }
        mat->SetFloat(Layer(n) + "USpeed", 0.0f);
    }
}

void ShaderController::OnApplicationQuit() { Clear(); }

} // namespace FlyingGame
