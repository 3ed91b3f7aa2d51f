#pragma once
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <string>

class ForgetPopupManager;

namespace Onboarding {
class LanguagePanel;
}

namespace engine {
class Button;
class CanvasScaler;
} // namespace engine

// The controls the sign-in scenes' builders place on their pages, on a portrait
// phone screen of 768 x 1366 units: rectangles laid out by the foundation's
// builder helpers, most of them on the screen's vertical line.
namespace Onboarding::PageBuild {

constexpr engine::Vector2 kScreen{768, 1366};
constexpr engine::Vector2 kButton{480, 96};
constexpr engine::Vector2 kField{560, 96};
// The small buttons of a line of links.
constexpr engine::Vector2 kLink{240, 64};

// A control of `size` centred on the screen's vertical line, `y` from the centre.
constexpr QuorUI::RectLayout Row(float y, engine::Vector2 size) { return QuorUI::At({0, y}, size); }

// The places both scenes give alike: the top corners (the back button on the
// left; the skip or language button on the right) and the version line at the bottom.
constexpr QuorUI::RectLayout kTopLeftCorner = QuorUI::At({-300, 580}, {120, 80});
constexpr QuorUI::RectLayout kTopRightCorner = QuorUI::At({280, 600}, {160, 80});
constexpr QuorUI::RectLayout kVersionLine = Row(-640, {300, 48});

// A button with an image as its graphic and its name as its label.
engine::Button* MakeLabelledButton(const std::string& name, engine::Transform* parent,
                                   const QuorUI::RectLayout& layout);
engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                              engine::InputField::ContentType type = engine::InputField::ContentType::Standard);

// The scene's own dialog box and its scaled, hit-tested canvas, with a
// full-screen rectangle named `holderName` for the page set on it.
struct SceneRoot {
    engine::RectTransform* pages;
    engine::CanvasScaler* scaler;
};
SceneRoot MakeSceneRoot(const std::string& holderName);

// The forgotten-details popup, closed: the user-name form always, the
// password form when asked for. Its holder stays active.
ForgetPopupManager* MakeForgetPopup(engine::Transform* parent, bool withPasswordForm);

// A list item template, registered under `name` (replacing one made before):
// a button with a text label.
engine::ObjectTemplate ListItemTemplate(const std::string& name);

// The interface-language list over the whole of parent, hidden.
LanguagePanel* MakeLanguagePanel(engine::Transform* parent);

// A full-screen page object, hidden, carrying the page component T.
template <typename T>
T* MakePage(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = QuorUI::MakePage(name, parent);
    auto* background = rect->gameObject()->AddComponent<engine::Image>();
    background->color({1, 1, 1, 1});
    rect->gameObject()->SetActive(false);
    return rect->gameObject()->AddComponent<T>();
}

} // namespace Onboarding::PageBuild
