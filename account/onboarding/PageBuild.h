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
class Text;
} // namespace engine

// The controls the sign-in scenes' builders place on their pages: plain
// rectangles on a vertical line of a portrait phone screen of 768 x 1366 units.
namespace Onboarding::PageBuild {

constexpr engine::Vector2 kScreen{768, 1366};
constexpr engine::Vector2 kButton{480, 96};
constexpr engine::Vector2 kField{560, 96};

engine::RectTransform* Place(engine::RectTransform* rect, float y, float x = 0);
engine::Text* MakeText(const std::string& name, engine::Transform* parent, float y, engine::Vector2 size = kField);
// A button with an image as its graphic and its name as its label.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, float y, float x = 0,
                           engine::Vector2 size = kButton);
engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, float y,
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
    engine::RectTransform* rect = QuorUI::MakeRect(name, parent, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    auto* background = rect->gameObject()->AddComponent<engine::Image>();
    background->color({1, 1, 1, 1});
    rect->gameObject()->SetActive(false);
    return rect->gameObject()->AddComponent<T>();
}

} // namespace Onboarding::PageBuild
