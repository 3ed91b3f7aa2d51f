/*
 * Assembles the onboarding controls in code: each helper creates objects through QuorUI, adds the
 * components and stores the pieces in public fields of the page or popup that works with them.
 * MakeSceneRoot makes the dialog, canvas and event system and returns the rectangle that pages are
 * set on; the panel and popup makers take such a transform as parent. MakeLanguagePanel and
 * MakeForgetPopup hand their result back hidden or closed, so a caller has to open it.
 */
#include "account/onboarding/PageBuild.h"

#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/LanguagePanel.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"

namespace Onboarding::PageBuild {

namespace {

// The forgotten-details popup: a square panel with its close button in the top
// right corner, each form over the whole panel with its title, field and button.
// The popup's holder is a point at the centre of its parent.
constexpr QuorUI::RectLayout kPopupHolder{};
constexpr QuorUI::RectLayout kPopupPanel = QuorUI::At({}, {640, 640});
// Offsets run from the panel's centre to the button's centre: 270 + 40 = 310, which leaves 10
// units to the panel's edge at 320.
constexpr QuorUI::RectLayout kPopupClose = QuorUI::At({270, 270}, {80, 80});
constexpr QuorUI::RectLayout kFormTitle = Row(160, kField);
constexpr QuorUI::RectLayout kFormEmail = Row(40, kField);
// With heights of 96, the title covers y 112 to 208, the field -8 to 88 and the button -148 to
// -52, so the three rows keep clear of each other inside the 640 panel.
constexpr QuorUI::RectLayout kFormSend = Row(-100, kButton);
// The sent notes: both lines apart, or the user-name line alone in the middle.
constexpr QuorUI::RectLayout kSentPassword = Row(40, kField);
constexpr QuorUI::RectLayout kSentUsernameBelow = Row(-40, kField);
constexpr QuorUI::RectLayout kSentUsernameAlone = Row(0, kField);

// The language list's items stack from the top of a column as tall as the list.
constexpr QuorUI::RectLayout kLanguageItems{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .size = {kButton.x, 0}};

// The artwork is content; until it comes, buttons show in the app's orange.
constexpr engine::Color kButtonColour{0.98f, 0.55f, 0.12f, 1.0f};

// A text over the whole of a control of `size`.
engine::Text* MakeLabel(const std::string& name, engine::Transform* control, engine::Vector2 size) {
    // The label takes `size` as given, so callers need a layout with a fixed size; one stretched
    // like kLanguageItems has a height of 0 there and would give a label without height.
    return QuorUI::MakeText(name, control, QuorUI::At({}, size));
}

} // namespace

engine::Button* MakeLabelledButton(const std::string& name, engine::Transform* parent,
                                   const QuorUI::RectLayout& layout) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    button->image()->color(kButtonColour);
    // `name` is both the object's name and the visible text, so renaming a button here also
    // changes what the user reads until other code sets the label.
    MakeLabel("Label", button->transform(), layout.size)->text(name);
    return button;
}

engine::InputField* MakeInput(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                              engine::InputField::ContentType type) {
    // The image, made first, supplies the object that the input field is added to; the typed text
    // and the placeholder are two children of the same size, lying over each other.
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    auto* field = image->gameObject()->AddComponent<engine::InputField>();
    field->textComponent(MakeLabel("Text", image->transform(), layout.size));
    field->placeholder(MakeLabel("Placeholder", image->transform(), layout.size));
    field->contentType(type);
    return field;
}

engine::ObjectTemplate ListItemTemplate(const std::string& name) {
    // The builder captures nothing, so it stays valid after this call returns. It makes the item
    // without a parent and returns the root object, with the label as its child.
    return engine::ObjectTemplate::Register(name, [] {
        engine::Button* item = QuorUI::MakeButton("Item", nullptr, QuorUI::At({}, kButton));
        MakeLabel("Label", item->transform(), kButton);
        return item->gameObject();
    });
}

LanguagePanel* MakeLanguagePanel(engine::Transform* parent) {
    auto* panel = MakePage<LanguagePanel>("LanguageList", parent);
    // Replaces the opaque white that MakePage gives a page with half-transparent black, so what
    // lies behind the list shows through. It relies on MakePage having added the Image.
    panel->GetComponent<engine::Image>()->color({0, 0, 0, 0.5f});
    panel->itemPf = ListItemTemplate("Onboarding/LanguageItem");
    engine::RectTransform* items = QuorUI::MakeRect("Items", panel->transform(), kLanguageItems);
    items->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The panel gets the column, not itself, as the parent for items, because the layout group
    // that stacks them sits on the column.
    panel->itemParent = items;
    return panel;
}

SceneRoot MakeSceneRoot(const std::string& holderName) {
    // The dialog object is made apart from the canvas and receives the registered template at
    // once, before any page exists that could ask for a message.
    engine::GameObject::Create("VorlexDialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("Canvas", 0, kScreen);
    // Turns the user's touches into the pages' clicks.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    return {QuorUI::MakePage(holderName, canvas->transform()), canvas->GetComponent<engine::CanvasScaler>()};
}

ForgetPopupManager* MakeForgetPopup(engine::Transform* parent, bool withPasswordForm) {
    using Email = engine::InputField::ContentType;
    // The manager sits on the holder and not on the panel it is given as panelPopup, so switching
    // the panel off does not deactivate the manager's own object.
    engine::RectTransform* holder = QuorUI::MakeRect("ForgetPopup", parent, kPopupHolder);
    auto* manager = holder->gameObject()->AddComponent<ForgetPopupManager>();
    engine::RectTransform* panel = QuorUI::MakeRect("Popup", holder, kPopupPanel);
    panel->gameObject()->AddComponent<engine::Image>();
    manager->panelPopup = panel->gameObject();
    manager->closePopup = {MakeLabelledButton("Close", panel, kPopupClose)};

    if (withPasswordForm) {
        // The forms and the sent notes each fill the same panel rectangle, so they cover one
        // another unless just one is active.
        engine::RectTransform* form = QuorUI::MakeRect("PasswordForm", panel, kPopupPanel);
        auto* password = form->gameObject()->AddComponent<ForgetPassword>();
        // The link goes both ways: the form knows its manager, and the manager gets the form's
        // object below. Without the password form, the manager's forgetPass and sentPassword are
        // not set here.
        password->forgetPopupManager = manager;
        password->title_text = QuorUI::MakeText("Title", form, kFormTitle);
        password->email_Input = MakeInput("Email", form, kFormEmail, Email::EmailAddress);
        password->sentButtonPassword = MakeLabelledButton("Send", form, kFormSend);
        manager->forgetPass = form->gameObject();
    }

    engine::RectTransform* form = QuorUI::MakeRect("UsernameForm", panel, kPopupPanel);
    auto* username = form->gameObject()->AddComponent<ForgetUsername>();
    username->forgetPopupManager = manager;
    username->detail_text = QuorUI::MakeText("Detail", form, kFormTitle);
    username->email_text = MakeInput("Email", form, kFormEmail, Email::EmailAddress);
    username->sentButtonUser = MakeLabelledButton("Send", form, kFormSend);
    manager->forgetUser = form->gameObject();

    engine::RectTransform* sent = QuorUI::MakeRect("Sent", panel, kPopupPanel);
    if (withPasswordForm) manager->sentPassword = QuorUI::MakeText("SentPassword", sent, kSentPassword);
    // With both notes the user-name line sits at y -40 under the password line at 40; alone it
    // moves to 0.
    manager->sentUsername =
        QuorUI::MakeText("SentUsername", sent, withPasswordForm ? kSentUsernameBelow : kSentUsernameAlone);
    manager->sentPopup = sent->gameObject();
    // Closing comes last, when the manager holds the panel, the forms and the notes.
    manager->closePanel();
    return manager;
}

} // namespace Onboarding::PageBuild
