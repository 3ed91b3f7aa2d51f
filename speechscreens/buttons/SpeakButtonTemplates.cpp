/*
 * Builds the speak buttons' object trees in code and wires the parts into the fields of their
 * components. Each maker follows the same order: create the inactive button object, add the
 * component, fill its fields, then activate it. Common does the part both buttons share, and the
 * star button adds its result popup on top. Parts that appear later start hidden in one of two
 * ways: the waiting sign and the counter are inactive, while the popup and its stars are active at
 * zero scale.
 */
#include "speechscreens/buttons/SpeakButtonTemplates.h"

#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SpeakButtonTemplates {

namespace {

// The layout of a speak button, in canvas units.
constexpr engine::Vector2 kButtonSize{200.0f, 200.0f};
constexpr engine::Vector2 kMicSize{150.0f, 150.0f};
constexpr engine::Vector2 kBarSize{200.0f, 20.0f};
// Measured between centres, the bar spans y from -110 to -130, which leaves 10 units below the
// button's lower edge at -100.
constexpr engine::Vector2 kBarPosition{0.0f, -120.0f};
constexpr engine::Vector2 kWaitingSize{80.0f, 80.0f};
constexpr engine::Vector2 kCounterSize{240.0f, 240.0f};
constexpr engine::Vector2 kPopupSize{600.0f, 300.0f};
constexpr engine::Vector2 kPopupPosition{0.0f, 320.0f};
constexpr engine::Vector2 kTextSize{560.0f, 60.0f};
constexpr engine::Vector2 kTextPosition{0.0f, -100.0f};
constexpr engine::Vector2 kStarSize{400.0f, 400.0f};
constexpr float kStarSpacing = 160.0f;
constexpr int kStarCount = 3;
const engine::Color kBarColour{0.31f, 0.72f, 0.38f, 1.0f};

std::shared_ptr<engine::Sprite> Drawn(const char* name) { return engine::Resources::Load<engine::Sprite>(name); }

// A picture under the button that lets presses through to it.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                       engine::Vector2 position = {}, std::shared_ptr<engine::Sprite> drawn = nullptr) {
    auto* image = QuorUI::MakeWith<engine::Image>(name, parent, size);
    image->sprite(std::move(drawn));
    image->rectTransform()->anchoredPosition(position);
    image->raycastTarget(false);
    return image;
}

// The button's own object, inactive until its component is set up, so that it wakes with
// the template's values: a round button under the microphone's picture.
engine::GameObject* ButtonObject(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::Button* button = QuorUI::MakeButton(name, parent, kButtonSize, position);
    button->image()->sprite(Drawn("UI/Panels/Round"));
    engine::GameObject* object = button->gameObject();
    // The caller has to activate the object again once the fields are filled, as both makers do in
    // their last step.
    object->SetActive(false);
    return object;
}

// Works by member name instead of through a base class: T needs transform(), _micImage,
// _progressBar, _waitingImage and counterImg, or the call does not compile.
template <typename T>
void Common(T& button) {
    engine::Transform* at = button.transform();
    button._micImage = Picture("Mic", at, kMicSize, {}, Drawn("UI/Icons/microphone"));
    button._progressBar = Picture("Progress", at, kBarSize, kBarPosition);
    button._progressBar->color(kBarColour);
    button._waitingImage = Picture("Waiting", at, kWaitingSize, {}, Drawn("UI/Icons/wait"));
    button._waitingImage->gameObject()->SetActive(false);
    // Has no sprite yet, because MicTutorial::Countdown sets one for each step on the image it is
    // given. Starting inactive also keeps it out of the children that Countdown hides and shows
    // again.
    button.counterImg = Picture("Counter", at, kCounterSize);
    button.counterImg->gameObject()->SetActive(false);
}

} // namespace

SttButtonV2* MakeSttButtonV2(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::GameObject* object = ButtonObject(name, parent, position);
    auto* button = object->AddComponent<SttButtonV2>();
    // Set while the object is still inactive, so the value is in place when the button wakes.
    button->micOnAwake = true;
    Common(*button);

    engine::Image* popup =
        Picture("StarPopup", object->transform(), kPopupSize, kPopupPosition, Drawn("UI/Panels/Card"));
    // The stars are children of the popup and their scale multiplies with its own, so they stay
    // invisible until both have been enlarged.
    popup->transform()->localScale(engine::Vector3::zero());
    button->starPopup = popup->gameObject();
    engine::RectTransform* group = QuorUI::MakeRect("TextResult", popup->transform(), kTextSize);
    group->anchoredPosition(kTextPosition);
    button->groupTextResult = group->gameObject();
    button->textResult = QuorUI::MakeWith<engine::Text>("Text", group, kTextSize);
    // The text is not made through Picture, so it has to be told separately to let presses
    // through.
    button->textResult->raycastTarget(false);
    for (int i = 0; i < kStarCount; ++i) {
        // Stars 0, 1 and 2 land at x = -160, 0 and 160. The 1.0f is the middle index of three, so
        // a change of kStarCount needs a new offset here to keep the row centred.
        engine::Image* star = Picture("Star" + std::to_string(i), popup->transform(), kStarSize,
                                      {(static_cast<float>(i) - 1.0f) * kStarSpacing, 0.0f}, Drawn("UI/Icons/star"));
        star->transform()->localScale(engine::Vector3::zero());
        // Filled from left to right, so an index into starGroup matches the number in the star's
        // name.
        button->starGroup.emplace_back(star);
    }
    object->SetActive(true);
    return button;
}

SttButton* MakeSttButton(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::GameObject* object = ButtonObject(name, parent, position);
    auto* button = object->AddComponent<SttButton>();
    // This button gets the shared parts alone, with no popup, and micOnAwake is not touched here.
    Common(*button);
    object->SetActive(true);
    return button;
}

} // namespace SpeakButtonTemplates
