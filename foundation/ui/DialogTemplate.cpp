#include "foundation/ui/DialogTemplate.h"

#include "foundation/ui/UiLayout.h"
#include "foundation/ui/DialogDisplay.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/UiBuild.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace VorlexService {

namespace {

constexpr int kDialogOrder = 1000;
// A light panel with dark writing and buttons in the app's orange with dark labels (white on
// that orange is too faint to read: 2.4:1).
constexpr engine::Color kPanelColor{0.98f, 0.96f, 0.9f, 1.0f};
constexpr engine::Color kWritingColor{0.2f, 0.16f, 0.12f, 1.0f};
constexpr engine::Color kButtonColor{0.98f, 0.55f, 0.12f, 1.0f};
// The title, the message and the button row are stacked in the box; the buttons sit side by side.
constexpr float kPartSpacing = 10.0f;
constexpr float kButtonSpacing = 30.0f;

engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Color color) {
    auto* text = QuorUI::MakeWith<engine::Text>(name, parent, size);
    text->color(color);
    text->fontSize(28);
    text->alignment(engine::TextAnchor::MiddleCenter);
    return text;
}

engine::Button* MakeButton(const char* name, engine::Transform* row) {
    auto* image = QuorUI::MakeWith<engine::Image>(name, row, {200, 80});
    image->color(kButtonColor);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    MakeText("Label", button->transform(), {200, 80}, kWritingColor);
    return button;
}

engine::GameObject* BuildDialog() {
    // Sizes are a plausible landscape layout; the artwork is content.
    engine::RectTransform* root = QuorUI::MakeRect("VorlexDialog", nullptr, {1280, 720});
    engine::GameObject* obj = root->gameObject();
    // Above every other canvas, the waiting covers included, and taking taps.
    obj->AddComponent<engine::Canvas>()->sortingOrder(kDialogOrder);
    obj->AddComponent<engine::GraphicRaycaster>();
    obj->AddComponent<engine::CanvasGroup>();
    auto* view = obj->AddComponent<DialogHandleUI>();
    auto* display = obj->AddComponent<DialogDisplay>();

    engine::RectTransform* popup = QuorUI::MakeRect("Popup", root, {505, 300});
    popup->gameObject()->AddComponent<engine::Image>()->color(kPanelColor);
    popup->gameObject()->AddComponent<engine::LayoutElement>()->minHeight(300);
    QuorUI::Arrange<engine::VerticalLayoutGroup>(popup, kPartSpacing);
    engine::RectTransform* titleBar = QuorUI::MakeRect("TitleBar", popup, {505, 70});
    view->hearderText = MakeText("Title", titleBar, {505, 70}, kWritingColor);
    view->contentText = MakeText("Content", popup, {465, 120}, kWritingColor);
    engine::RectTransform* row = QuorUI::MakeRect("Buttons", popup, {465, 80});
    view->positiveBtn = MakeButton("Positive", row);
    view->negativeBtn = MakeButton("Negative", row);
    QuorUI::Arrange<engine::HorizontalLayoutGroup>(row, kButtonSpacing);
    view->rect_popup = popup;
    view->targetChild = {static_cast<engine::RectTransform*>(view->contentText->transform())};

    display->dialogTransform = popup;
    display->layerButton = row;
    display->styleLandscape = QuorUI::MakeRect("StyleLandscape", root, {0, 0})->gameObject();
    display->stylePortrait = QuorUI::MakeRect("StylePortrait", root, {0, 0})->gameObject();
    display->stylePortrait->SetActive(false);
    return obj;
}

} // namespace

engine::ObjectTemplate RegisterDialogTemplate() {
    return engine::ObjectTemplate::FindOrRegister("VorlexDialog", BuildDialog);
}

} // namespace VorlexService
