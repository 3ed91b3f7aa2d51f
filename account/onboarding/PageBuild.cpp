#include "account/onboarding/PageBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Onboarding::PageBuild {

engine::RectTransform* Place(engine::RectTransform* rect, float y, float x) {
    rect->anchoredPosition({x, y});
    return rect;
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent, float y, engine::Vector2 size) {
    auto* text = QuorUI::MakeWith<engine::Text>(name, parent, size);
    Place(text->rectTransform(), y);
    return text;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, float y, float x,
                           engine::Vector2 size) {
    auto* image = QuorUI::MakeWith<engine::Image>(name, parent, size);
    Place(image->rectTransform(), y, x);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic(image);
    MakeText("Label", image->transform(), 0, size)->text(name);
    return button;
}

engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, float y,
                              engine::InputField::ContentType type) {
    auto* image = QuorUI::MakeWith<engine::Image>(name, parent, kField);
    Place(image->rectTransform(), y);
    auto* field = image->gameObject()->AddComponent<engine::InputField>();
    field->textComponent(MakeText("Text", image->transform(), 0));
    field->placeholder(MakeText("Placeholder", image->transform(), 0));
    field->contentType(type);
    return field;
}

} // namespace Onboarding::PageBuild
