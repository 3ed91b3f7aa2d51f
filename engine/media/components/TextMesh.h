#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/TextGenerator.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A 3D text mesh, as data.
class TextMesh : public Component {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int32_t fontSize = 0; // 0: the font's own size
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    Color color = Color::white();
};

// The rich-text components, as data: a world-space variant (RichText3D) and a UI variant
// (RichTextUI). Callers that only know them by type name drive them through the property
// names "text" (a string) and "font" (a font).
class RichTextComponent : public Behaviour {
public:
    using PropertyValue = std::variant<std::string, std::shared_ptr<Font>>;

    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void font(std::shared_ptr<Font> value) { font_ = std::move(value); }
    float fontSize() const { return fontSize_; }
    void fontSize(float value) { fontSize_ = value; }
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }

    // False for an unknown name or a value of the wrong kind.
    bool SetProperty(std::string_view name, PropertyValue value);
    std::optional<PropertyValue> GetProperty(std::string_view name) const;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 36.0f;
    Color color_ = Color::white();
};

class RichText3D : public RichTextComponent {};
class RichTextUI : public RichTextComponent {};

} // namespace engine
