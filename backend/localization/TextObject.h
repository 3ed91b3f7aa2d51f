#pragma once
#include "engine/core/Ref.h"
#include "engine/graphics/TextGenerator.h"

#include <memory>
#include <string>

namespace engine {
class Font;
class GameObject;
class RichTextComponent;
class Text;
class TextMesh;
} // namespace engine

namespace Localization {

enum class TextType { None = 0, UiText = 1, MeshText = 2, RichText = 3 };

// The text component of one object, whichever kind it is: a UI text, a 3D
// text mesh or a rich-text component (world-space variant first, then UI).
// An object without any has kind None: reads give "" and writes do nothing.
// Alignment exists for UI texts only; on other kinds it raises std::out_of_range.
class TextObject {
public:
    explicit TextObject(engine::GameObject* obj);

    Localization::TextType TextType() const { return type_; }
    std::string Text() const;
    void Text(const std::string& value);
    void Font(std::shared_ptr<engine::Font> value);
    engine::TextAnchor Alignment() const;
    void Alignment(engine::TextAnchor value);
    void Delete();

    engine::Ref<engine::Text> UiText;
    engine::Ref<engine::TextMesh> MeshText;
    engine::Ref<engine::RichTextComponent> MeshProText;

private:
    Localization::TextType type_ = TextType::None;
};

} // namespace Localization
