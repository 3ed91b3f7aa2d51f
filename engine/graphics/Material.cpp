/*
 * Keeps shader properties in three maps keyed by name, one each for vectors, floats and texture
 * slots. The constructor fills them from a built-in table. Setters write to a map and then move
 * the version, even when the value is the same, while getters look up without inserting.
 */
#include "engine/graphics/Material.h"

#include <vector>

namespace engine {
namespace {

struct ShaderDefaults {
    const char* name;
    int32_t renderQueue;
    std::vector<std::pair<const char*, Vector4>> colors;
    std::vector<std::pair<const char*, float>> floats;
    std::vector<const char*> textures;
};

constexpr Vector4 white{1, 1, 1, 1};

// The properties and queues the built-in shaders declare.
const std::vector<ShaderDefaults>& BuiltInShaders() {
    static const std::vector<ShaderDefaults> shaders = {
        {"UI/Default", 3000, {{"_Color", white}},
         {{"_StencilComp", 8}, {"_Stencil", 0}, {"_StencilOp", 0}, {"_StencilWriteMask", 255},
          {"_StencilReadMask", 255}, {"_ColorMask", 15}, {"_UseUIAlphaClip", 0}},
         {"_MainTex"}},
        {"Sprites/Default", 3000, {{"_Color", white}, {"_RendererColor", white}}, {{"PixelSnap", 0}}, {"_MainTex"}},
        {"Standard", 2000, {{"_Color", white}, {"_EmissionColor", {0, 0, 0, 1}}},
         {{"_Glossiness", 0.5f}, {"_Metallic", 0}, {"_Cutoff", 0.5f}}, {"_MainTex", "_BumpMap", "_EmissionMap"}},
        {"Unlit/Texture", 2000, {}, {}, {"_MainTex"}},
    };
    return shaders;
}

} // namespace

// The name must match a table entry exactly; otherwise the maps start empty and the queue stays at
// 2000. Seeding writes to the maps directly, as a new material already has a fresh version.
Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {
    for (const auto& shader : BuiltInShaders()) {
        if (shaderName_ != shader.name) continue;
        renderQueue_ = shader.renderQueue;
        for (const auto& [property, value] : shader.colors) vectors_[property] = value;
        for (const auto& [property, value] : shader.floats) floats_[property] = value;
        // The bare subscript inserts a slot with no texture, scale one and zero offset, so
        // HasProperty is true while GetTexture still gives null.
        for (const char* property : shader.textures) textures_[property];
    }
}

bool Material::HasProperty(const std::string& name) const {
    return vectors_.contains(name) || floats_.contains(name) || textures_.contains(name);
}

// Stored as x, y, z, w = r, g, b, a, so a colour can also be read with GetVector.
void Material::SetColor(const std::string& name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

Color Material::GetColor(const std::string& name) const {
    Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(const std::string& name, Vector4 value) {
    vectors_[name] = value;
    version_.Moved();
}

Vector4 Material::GetVector(const std::string& name) const {
    // Uses find because the subscript operator would add the name, and HasProperty would then
    // report it.
    auto found = vectors_.find(name);
    return found == vectors_.end() ? Vector4() : found->second;
}

// SetInt ends here too, so integers beyond 16777216 can lose precision: 16777217 is kept as
// 16777216.
void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    version_.Moved();
}

float Material::GetFloat(const std::string& name) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    // Replaces only the texture; a scale or offset set earlier under this name stays.
    textures_[name].texture = std::move(value);
    version_.Moved();
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.texture;
}

void Material::SetTextureScale(const std::string& name, Vector2 value) {
    // On a new name this creates a slot with a null texture, which is enough for HasProperty to
    // find it.
    textures_[name].scale = value;
    version_.Moved();
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? Vector2::one() : found->second.scale;
}

void Material::SetTextureOffset(const std::string& name, Vector2 value) {
    textures_[name].offset = value;
    version_.Moved();
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? Vector2() : found->second.offset;
}

} // namespace engine
