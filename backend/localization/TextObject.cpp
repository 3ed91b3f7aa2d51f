#include "backend/localization/TextObject.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/TextMesh.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace Localization {

TextObject::TextObject(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* ui = obj->GetComponent<engine::Text>()) {
        UiText = ui;
        type_ = TextType::UiText;
    } else if (auto* mesh = obj->GetComponent<engine::TextMesh>()) {
        MeshText = mesh;
        type_ = TextType::MeshText;
    } else if (engine::RichTextComponent* rich = obj->GetComponent<engine::RichText3D>()) {
        MeshProText = rich;
        type_ = TextType::RichText;
    } else if (engine::RichTextComponent* richUi = obj->GetComponent<engine::RichTextUI>()) {
        MeshProText = richUi;
        type_ = TextType::RichText;
    }
}

std::string TextObject::Text() const {
    if (UiText) return UiText->text();
    if (MeshText) return MeshText->text;
    if (MeshProText) {
        auto value = MeshProText->GetProperty("text");
        if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    }
    return "";
}

void TextObject::Text(const std::string& value) {
    if (UiText) UiText->text(value);
    else if (MeshText) MeshText->text = value;
    else if (MeshProText) MeshProText->SetProperty("text", value);
}

void TextObject::Font(std::shared_ptr<engine::Font> value) {
    if (UiText) UiText->font(std::move(value));
    else if (MeshText) MeshText->font = std::move(value);
    else if (MeshProText) MeshProText->SetProperty("font", std::move(value));
}

engine::TextAnchor TextObject::Alignment() const {
    if (!UiText) throw std::out_of_range("TextObject: alignment exists for UI texts only");
    return UiText->alignment();
}

void TextObject::Alignment(engine::TextAnchor value) {
    if (!UiText) throw std::out_of_range("TextObject: alignment exists for UI texts only");
    UiText->alignment(value);
}

void TextObject::Delete() {
    UiText.reset();
    MeshText.reset();
    MeshProText.reset();
}

} // namespace Localization
