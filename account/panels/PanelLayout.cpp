/*
 * Assembles UI controls in code: each function makes the outermost graphic at the given place,
 * adds the control component to that same object, and then hangs the inner parts beneath it and
 * hands them to the component.
 */
#include "account/panels/PanelLayout.h"

#include "foundation/ui/UiBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace PanelLayout {

// Label and button sit on one object, so a caller can get the text back with GetComponent on the
// button.
engine::Button* MakeTextButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 position) {
    return QuorUI::MakeText(name, parent, QuorUI::At(position, size))->gameObject()->AddComponent<engine::Button>();
}

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::ToggleGroup* group) {
    engine::Image* box = QuorUI::MakeImage(name, parent, QuorUI::At(position, {60, 60}));
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(box);
    toggle->graphic = QuorUI::MakeWith<engine::Image>("Checkmark", box->transform(), {40, 40});
    // Set without notifying and before the group is joined, so that building a toggle reports no
    // change.
    toggle->SetIsOnWithoutNotify(false);
    if (group) toggle->group(group);
    return toggle;
}

engine::Slider* MakeSlider(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::Image* track = QuorUI::MakeImage(name, parent, QuorUI::At(position, {400, 40}));
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* fillArea = QuorUI::MakeRect("Fill Area", track->transform(), {400, 40});
    slider->fillRect(QuorUI::MakeWith<engine::Image>("Fill", fillArea, {0, 0})->rectTransform());
    // 380 wide against the track's 400, so the handle's travel is 20 units shorter than the track.
    engine::RectTransform* handleArea = QuorUI::MakeRect("Handle Slide Area", track->transform(), {380, 40});
    slider->handleRect(QuorUI::MakeWith<engine::Image>("Handle", handleArea, {40, 40})->rectTransform());
    return slider;
}

engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                              engine::Vector2 position) {
    engine::Image* frame = QuorUI::MakeImage(name, parent, QuorUI::At(position, size));
    auto* field = frame->gameObject()->AddComponent<engine::InputField>();
    // The labels are 20 narrower and 10 lower than the frame: a 420 by 70 field gets labels of 400
    // by 60. Both take the same size, so the placeholder fills the room of the typed text.
    const engine::Vector2 inner{size.x - 20, size.y - 10};
    field->textComponent(QuorUI::MakeWith<engine::Text>("Text", frame->transform(), inner));
    field->placeholder(QuorUI::MakeWith<engine::Text>("Placeholder", frame->transform(), inner));
    return field;
}

} // namespace PanelLayout
