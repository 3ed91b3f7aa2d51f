/*
 * Writes a background and a stack of moving layers into a material's shader properties, and resets
 * them. Layers are numbered from 1, so layers[0] feeds _Texture1, _Texture1USpeed and
 * _Texture1Opacity. Clear needs a list as long as the one given to Initiate to reach the same
 * properties.
 */
#include "activities/tracing/BackdropMaterial.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace BackdropMaterial {

namespace {

std::string Layer(std::size_t n) { return "_Texture" + std::to_string(n); }

} // namespace

void Initiate(engine::Material& mat, const std::shared_ptr<engine::Sprite>& background,
              const std::vector<ShaderData>& layers, float speedScale) {
    mat.SetTexture("_Background", background ? background->texture() : nullptr);
    for (std::size_t n = 1; n <= layers.size(); ++n) {
        const ShaderData& layer = layers[n - 1];
        // Zero opacity hides the slot, whatever texture it still holds.
        if (!layer.sprite) {
            mat.SetFloat(Layer(n) + "Opacity", 0.0f);
            continue;
        }
        // Repeating lets the picture move past its edge without a gap. The mode is set on the
        // texture itself, so other users of it are affected too.
        layer.sprite->texture()->wrapMode(engine::TextureWrapMode::Repeat);
        mat.SetTexture(Layer(n), layer.sprite->texture());
        mat.SetFloat(Layer(n) + "USpeed", layer.speed * speedScale);
        mat.SetFloat(Layer(n) + "Opacity", layer.oppacity);
    }
}

void Clear(engine::Material& mat, const std::vector<ShaderData>& layers, const std::string& timeName) {
    mat.SetTexture("_Background", nullptr);
    mat.SetFloat(timeName, 0.0f);
    for (std::size_t n = 1; n <= layers.size(); ++n) {
        const ShaderData& layer = layers[n - 1];
        if (layer.sprite) {
            layer.sprite->texture()->wrapMode(engine::TextureWrapMode::Repeat);
            mat.SetTexture(Layer(n), nullptr);
            mat.SetFloat(Layer(n) + "Opacity", 0.0f);
        }
        // The speed is reset even for a layer without a sprite.
        mat.SetFloat(Layer(n) + "USpeed", 0.0f);
    }
}

} // namespace BackdropMaterial
