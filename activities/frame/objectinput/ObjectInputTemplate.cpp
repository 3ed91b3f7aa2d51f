/*
 * Builds the manager and its editor as an object tree in code. Build creates the root with both
 * components, then the panel and the form, and stores each control in the matching field of
 * ObjectInputUIHelper; BuildCell does the same for one list row and ObjectInputCell. No button
 * gets its action here: the Start methods of those two classes attach them through the stored
 * fields, so a control left unassigned stays without effect. Register files Build under kTemplate,
 * and Build in turn obtains the row template.
 */
#include "activities/frame/objectinput/ObjectInputTemplate.h"

#include "activities/frame/objectinput/ObjectInputCell.h"
#include "activities/frame/objectinput/ObjectInputManager.h"
#include "activities/frame/objectinput/ObjectInputUIHelper.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace ObjectInputTemplate {
namespace {

constexpr engine::Vector2 kButton{160, 48};
constexpr engine::Vector2 kField{120, 48};
constexpr engine::Vector2 kRow{600, 48};
constexpr engine::Vector2 kPanel{720, 600};
constexpr engine::Vector2 kForm{640, 200};
// Anchors and pivot all sit at the parent's top right corner, so the button stays there at any
// screen size.
constexpr QuorUI::RectLayout kOpen{.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = kButton};
// With stretched anchors the size is relative to the parent: in the 720 by 600 panel the list
// becomes 680 by 400. Moved down by 40 it spans y from -240 to 160, clear of the message row,
// whose lower edge is at 191.
constexpr QuorUI::RectLayout kList{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -40}, .size = {-40, -200}};
constexpr float kToolbarY = 270.0f;
constexpr float kMessageY = 215.0f;
constexpr float kFieldsY = 40.0f;
constexpr float kFormButtonsY = -50.0f;

// The name serves both as the object's name and as the visible caption. A caller that rewrites the
// caption later asks for the text through `label`.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                               engine::Text** label = nullptr) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    engine::Text* text = QuorUI::MakeText("Label", button->transform(), QuorUI::Fill(), name);
    // The caption covers the whole button, so it is kept out of hit testing and the tap lands on
    // the button.
    text->raycastTarget(false);
    if (label) *label = text;
    return button;
}

// The input component sits on the background image's own object, and the child text is where it
// shows what is typed.
engine::InputField* Field(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::Image* image = QuorUI::MakeImage(name, parent, QuorUI::At(position, kField));
    auto* field = image->gameObject()->AddComponent<engine::InputField>();
    engine::Text* text = QuorUI::MakeText("Text", image->transform(), QuorUI::Fill());
    text->color({0, 0, 0, 1});
    field->textComponent(text);
    return field;
}

// The row has no parent because it serves as a template; DisplayCell places copies in the list and
// gives each its helper.
engine::GameObject* BuildCell() {
    engine::RectTransform* row = QuorUI::MakeRect("Cell", nullptr, kRow);
    auto* cell = row->gameObject()->AddComponent<ObjectInputCell>();
    cell->triangleName = QuorUI::MakeText("Name", row, QuorUI::At({-240, 0}, kField));
    // The angle columns are centred at x = -120, -20 and 80.
    for (std::size_t i = 0; i < cell->angleDisplays.size(); ++i)
        cell->angleDisplays[i] =
            QuorUI::MakeText("Angle" + std::to_string(i), row, QuorUI::At({-120.0f + 100.0f * i, 0}, kField));
    cell->editBTN = LabelledButton("Edit", row, QuorUI::At({180, 0}, kButton));
    cell->deleteBTN = LabelledButton("Delete", row, QuorUI::At({340, 0}, kButton));
    return row->gameObject();
}

} // namespace

engine::GameObject* Build() {
    engine::RectTransform* root = QuorUI::MakeRect("ObjectInput", nullptr, QuorUI::Fill());
    // The editor's Start looks this manager up through ObjectInputManager::instance() to subscribe
    // to it.
    root->gameObject()->AddComponent<ObjectInputManager>();
    auto* editor = root->gameObject()->AddComponent<ObjectInputUIHelper>();
    editor->cellObject = engine::ObjectTemplate::FindOrRegister(kCellTemplate, BuildCell);
    editor->OpenPanel = LabelledButton("OpenPanel", root, kOpen);

    engine::Image* panel = QuorUI::MakeImage("TrianglePanel", root, QuorUI::At({}, kPanel));
    panel->color({0.9f, 0.9f, 0.9f, 1.0f});
    // The panel starts hidden while the open button shows; ToglleOpen relies on the two being
    // opposite.
    panel->gameObject()->SetActive(false);
    editor->trianglePanel = panel->gameObject();
    engine::Transform* p = panel->transform();
    // These two captions are kept because the helper rewrites them when the state behind the
    // button changes.
    engine::Text* activeLabel = nullptr;
    engine::Text* messageLabel = nullptr;
    editor->AddBTN = LabelledButton("Add", p, QuorUI::At({-270, kToolbarY}, kButton));
    editor->activeBTN = LabelledButton("Active", p, QuorUI::At({-90, kToolbarY}, kButton), &activeLabel);
    editor->loadBTN = LabelledButton("Load", p, QuorUI::At({90, kToolbarY}, kButton));
    editor->CloseBTN = LabelledButton("Close", p, QuorUI::At({270, kToolbarY}, kButton));
    editor->showMessageBTN = LabelledButton("ShowMessage", p, QuorUI::At({-270, kMessageY}, kButton), &messageLabel);
    editor->activeBTNText = activeLabel;
    editor->showMessageText = messageLabel;
    editor->message = QuorUI::MakeText("Message", p, QuorUI::At({90, kMessageY}, {500, 48}));
    engine::RectTransform* list = QuorUI::MakeRect("Cells", p, kList);
    // Stacks the rows, so DisplayCell doesn't position them.
    list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    editor->cellContainer = list;

    engine::Image* form = QuorUI::MakeImage("FormPanel", root, QuorUI::At({}, kForm));
    form->color({0.8f, 0.85f, 1.0f, 1.0f});
    // The form hangs under the root, not under the panel, so its visibility is switched
    // separately.
    form->gameObject()->SetActive(false);
    editor->formPanel = form->gameObject();
    editor->nameInput = Field("Name", form->transform(), {-240, kFieldsY});
    // The fields are centred at x = -100, 40 and 180, which leaves gaps of 20 between widths of
    // 120.
    for (std::size_t i = 0; i < editor->angleInputFields.size(); ++i)
        editor->angleInputFields[i] =
            Field("Angle" + std::to_string(i), form->transform(), {-100.0f + 140.0f * i, kFieldsY});
    editor->saveBTN = LabelledButton("Save", form->transform(), QuorUI::At({-90, kFormButtonsY}, kButton));
    editor->cancelEditor = LabelledButton("Cancel", form->transform(), QuorUI::At({90, kFormButtonsY}, kButton));
    return root->gameObject();
}

void Register() { engine::ObjectTemplate::FindOrRegister(kTemplate, Build); }

} // namespace ObjectInputTemplate
