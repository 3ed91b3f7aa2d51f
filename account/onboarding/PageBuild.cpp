#include "account/onboarding/PageBuild.h"

#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/LanguagePanel.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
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
    // The artwork is content; until it comes, buttons show in the app's orange.
    image->color({0.98f, 0.55f, 0.12f, 1.0f});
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

engine::ObjectTemplate ListItemTemplate(const std::string& name) {
    return engine::ObjectTemplate::Register(name, [] {
        auto* image = QuorUI::MakeWith<engine::Image>("Item", nullptr, kButton);
        image->gameObject()->AddComponent<engine::Button>()->targetGraphic(image);
        MakeText("Label", image->transform(), 0, kButton);
        return image->gameObject();
    });
}

LanguagePanel* MakeLanguagePanel(engine::Transform* parent) {
    auto* panel = MakePage<LanguagePanel>("LanguageList", parent);
    panel->GetComponent<engine::Image>()->color({0, 0, 0, 0.5f});
    panel->itemPf = ListItemTemplate("Onboarding/LanguageItem");
    // The items stack from the top of a column as tall as the list.
    engine::RectTransform* items = QuorUI::MakeRect("Items", panel->transform(), {kButton.x, 0});
    items->anchorMin({0.5f, 0});
    items->anchorMax({0.5f, 1});
    items->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    panel->itemParent = items;
    return panel;
}

SceneRoot MakeSceneRoot(const std::string& holderName) {
    engine::GameObject::Create("VorlexDialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();

    engine::RectTransform* canvasRect = QuorUI::MakeRect("Canvas", nullptr, kScreen);
    canvasRect->gameObject()->AddComponent<engine::Canvas>();
    auto* scaler = canvasRect->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(kScreen);
    canvasRect->gameObject()->AddComponent<engine::GraphicRaycaster>();
    // Turns the user's touches into the pages' clicks.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    engine::RectTransform* pages = QuorUI::MakeRect(holderName, canvasRect, {0, 0});
    pages->anchorMin({0, 0});
    pages->anchorMax({1, 1});
    return {pages, scaler};
}

ForgetPopupManager* MakeForgetPopup(engine::Transform* parent, bool withPasswordForm) {
    using Email = engine::InputField::ContentType;
    engine::RectTransform* holder = QuorUI::MakeRect("ForgetPopup", parent, {0, 0});
    auto* manager = holder->gameObject()->AddComponent<ForgetPopupManager>();
    engine::RectTransform* panel = QuorUI::MakeRect("Popup", holder, {640, 640});
    panel->gameObject()->AddComponent<engine::Image>();
    manager->panelPopup = panel->gameObject();
    manager->closePopup = {MakeButton("Close", panel, 270, 270, {80, 80})};

    if (withPasswordForm) {
        engine::RectTransform* form = QuorUI::MakeRect("PasswordForm", panel, {640, 640});
        auto* password = form->gameObject()->AddComponent<ForgetPassword>();
        password->forgetPopupManager = manager;
        password->title_text = MakeText("Title", form, 160);
        password->email_Input = MakeInput("Email", form, 40, Email::EmailAddress);
        password->sentButtonPassword = MakeButton("Send", form, -100);
        manager->forgetPass = form->gameObject();
    }

    engine::RectTransform* form = QuorUI::MakeRect("UsernameForm", panel, {640, 640});
    auto* username = form->gameObject()->AddComponent<ForgetUsername>();
    username->forgetPopupManager = manager;
    username->detail_text = MakeText("Detail", form, 160);
    username->email_text = MakeInput("Email", form, 40, Email::EmailAddress);
    username->sentButtonUser = MakeButton("Send", form, -100);
    manager->forgetUser = form->gameObject();

    engine::RectTransform* sent = QuorUI::MakeRect("Sent", panel, {640, 640});
    if (withPasswordForm) manager->sentPassword = MakeText("SentPassword", sent, 40);
    manager->sentUsername = MakeText("SentUsername", sent, withPasswordForm ? -40 : 0);
    manager->sentPopup = sent->gameObject();
    manager->closePanel();
    return manager;
}

} // namespace Onboarding::PageBuild
