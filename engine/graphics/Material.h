#pragma once
#include "engine/graphics/LookVersion.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// How a renderer draws, as data: a shader name and named properties. The built-in
// shaders ("UI/Default", "Sprites/Default", "Standard", "Unlit/Texture") start with
// their own properties and render queue; any other shader has the properties set on
// it. Colours and vectors share one store, as do floats and ints. Copying a material
// makes an instance that changes independently. Its version moves with every property or
// queue set, so that what was drawn with it is drawn again.
class Material {
public:
    explicit Material(std::string shaderName);

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& shaderName() const { return shaderName_; }
    int32_t renderQueue() const { return renderQueue_; }
    void renderQueue(int32_t value) {
        renderQueue_ = value;
        version_.Moved();
    }
    std::uint64_t version() const { return version_.value(); }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void color(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

    bool HasProperty(const std::string& name) const;
    // Reads of a property that was never set give zero (a null texture, scale one).
    void SetColor(const std::string& name, Color value);
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value);
    Vector4 GetVector(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    int32_t GetInt(const std::string& name) const { return static_cast<int32_t>(GetFloat(name)); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 value);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 value);
    Vector2 GetTextureOffset(const std::string& name) const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale = Vector2::one();
        Vector2 offset;
    };

    std::string name_;
    std::string shaderName_;
    int32_t renderQueue_ = 2000;
    std::unordered_map<std::string, Vector4> vectors_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, TextureSlot> textures_;
    LookVersion version_;
};

} // namespace engine
