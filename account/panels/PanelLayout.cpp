#include "account/panels/PanelLayout.h"

#include "foundation/ui/UiBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace PanelLayout {

engine::RectTransform* MakeCanvasRoot(const std::string& name, engine::Vector2 size, int sortingOrder) {
    engine::RectTransform* root = QuorUI::MakeRect(name, nullptr, size);
    root->gameObject()->AddComponent<engine::Canvas>()->sortingOrder(sortingOrder);
    root->gameObject()->AddComponent<engine::GraphicRaycaster>();
    return root;
}

engine::RectTransform* Placed(engine::RectTransform* rect, engine::Vector2 position) {
    rect->anchoredPosition(position);
    return rect;
}

engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                        engine::Vector2 position) {
    auto* label = QuorUI::MakeWith<engine::Text>(name, parent, size);
    Placed(label->rectTransform(), position);
    return label;
}

engine::Button* MakeTextButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 position) {
    return MakeLabel(name, parent, size, position)->gameObject()->AddComponent<engine::Button>();
}

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::ToggleGroup* group) {
    auto* box = QuorUI::MakeWith<engine::Image>(name, parent, {60, 60});
    Placed(box->rectTransform(), position);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(box);
    toggle->graphic = QuorUI::MakeWith<engine::Image>("Checkmark", box->transform(), {40, 40});
    toggle->SetIsOnWithoutNotify(false);
    if (group) toggle->group(group);
    return toggle;
}

engine::Slider* MakeSlider(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    auto* track = QuorUI::MakeWith<engine::Image>(name, parent, {400, 40});
    Placed(track->rectTransform(), position);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* fillArea = QuorUI::MakeRect("Fill Area", track->transform(), {400, 40});
    slider->fillRect(QuorUI::MakeWith<engine::Image>("Fill", fillArea, {0, 0})->rectTransform());
    engine::RectTransform* handleArea = QuorUI::MakeRect("Handle Slide Area", track->transform(), {380, 40});
    slider->handleRect(QuorUI::MakeWith<engine::Image>("Handle", handleArea, {40, 40})->rectTransform());
    return slider;
}

engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                              engine::Vector2 position) {
    auto* frame = QuorUI::MakeWith<engine::Image>(name, parent, size);
    Placed(frame->rectTransform(), position);
    auto* field = frame->gameObject()->AddComponent<engine::InputField>();
    const engine::Vector2 inner{size.x - 20, size.y - 10};
    field->textComponent(QuorUI::MakeWith<engine::Text>("Text", frame->transform(), inner));
    field->placeholder(QuorUI::MakeWith<engine::Text>("Placeholder", frame->transform(), inner));
    return field;
}

} // namespace PanelLayout
