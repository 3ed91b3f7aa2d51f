/*
 * Builds the dressing room in code: a camera and four hidden characters first, then the canvas
 * with its tabs, catalogue, spinner and buttons. Each step stores what it makes in the one
 * ClosetRoomPanel, which is the link between the stage and the controls. The panel's object stays
 * inactive until everything is stored and is switched on as the last step, so the panel does not
 * start with half of its fields empty. Catalogue cells are not placed here; they come later from a
 * template that BuildCell makes.
 */
#include "playroom/room/closet/DressingRoomScene.h"

#include "playroom/room/closet/CharacterAnimationClosetRoom.h"
#include "playroom/room/closet/ClosetRoomPanel.h"
#include "playroom/room/closet/CostumeItem.h"
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/room/closet/CostumeTemplates.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/world/CharacterFigure.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/MouseDragBehaviour.h"
#include "foundation/ui/TabGroup.h"
#include "foundation/ui/UiBuild.h"
#include "playroom/room/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace Assets::ClosetRoom::DressingRoomScene {
namespace {

using engine::Vector2;
using engine::Vector3;
using QuorUI::At;
using QuorUI::Fill;

// The characters the closet dresses, in CharacterType order from the first.
constexpr std::array kCharacters{CharacterType::Pira, CharacterType::Dovo, CharacterType::Frillo, CharacterType::Ombly};
// The stage: the character stands left of the catalogue, the camera in front of it.
constexpr Vector3 kStandAt{-1.4f, 0.0f, 0.0f};
constexpr Vector3 kCameraAt{0.0f, 1.3f, -6.0f};
constexpr Vector3 kLookAt{0.0f, 1.0f, 0.0f};
constexpr engine::Color kBackdrop{0.96f, 0.9f, 0.98f, 1.0f};
constexpr int kCanvasOrder = 10;
// One tab per category number, Head to Other, with its label.
// The tabs' labels, in category number order.
constexpr std::array<const char*, 6> kTabKeys{"closet_tab_head",  "closet_tab_accessories", "closet_tab_shirt",
                                              "closet_tab_pants", "closet_tab_shoe",        "closet_tab_other"};
constexpr int kTabCount = static_cast<int>(kTabKeys.size());
constexpr Vector2 kTabSize{90.0f, 50.0f};
constexpr float kTabStep = 96.0f;
constexpr float kTabsX = 70.0f, kTabsY = 290.0f;
// Three cells of 180 with two gaps of 12 take 564 of the 600 width. Two rows take 412 of the 520
// height; a third would need 624.
constexpr QuorUI::RectLayout kList = At({310.0f, -20.0f}, {600.0f, 520.0f});
constexpr Vector2 kCellSize{180.0f, 200.0f};
constexpr Vector2 kCellSpacing{12.0f, 12.0f};
constexpr int kColumns = 3;
constexpr QuorUI::RectLayout kRotatePanel = At({-340.0f, 0.0f}, {520.0f, 560.0f});
constexpr QuorUI::RectLayout kSpinner = At({-340.0f, -310.0f}, {360.0f, 64.0f});
constexpr Vector2 kSpinnerButton{64.0f, 64.0f};
constexpr float kSpinnerButtonX = 150.0f;
constexpr QuorUI::RectLayout kGems = At({500.0f, 320.0f}, {200.0f, 50.0f});
constexpr QuorUI::RectLayout kReset = At({120.0f, -320.0f}, {180.0f, 56.0f});
constexpr QuorUI::RectLayout kSave = At({400.0f, -320.0f}, {180.0f, 56.0f});
constexpr float kClipLength = 1.0f;

// A translated label filling its parent.
Localization::UILocalization* Label(engine::Transform* parent) {
    return PlayRoom::LocalizedLabel("Label", parent, Fill());
}

// The closet character's animator: "Select" cheers, "Action1".."Action3" look at the middle,
// the feet and the head, each back to standing when done.
std::shared_ptr<const engine::AnimatorController> Controller() {
    // Made at the first call and shared by the four characters. It is handed out as const, so no
    // character can alter the graph the others use.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "ClosetCharacter";
        engine::AnimatorControllerLayer layer{"Base Layer", "Idle", {{"Idle", "Idle", 1.0f, {}}}, {}};
        made->animationClips.push_back({"Idle", kClipLength, true, {}});
        // The trigger's name serves as parameter, clip and state alike, so a further action needs
        // just one more name here.
        for (const std::string trigger : {"Select", "Action1", "Action2", "Action3"}) {
            made->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
            made->animationClips.push_back({trigger, kClipLength, false, {}});
            engine::AnimatorState state{trigger, trigger, 1.0f, {}};
            // No condition: the state falls back to Idle once its clip has played through.
            state.transitions.push_back({"Idle", {}, true, 1.0f, 0.0f, false});
            layer.states.push_back(state);
            // Starting from any state lets a new trigger cut into an action that is still playing,
            // without passing through Idle first.
            layer.anyStateTransitions.push_back(
                {trigger, {{engine::AnimatorConditionMode::If, trigger, 0.0f}}, false, 1.0f, 0.0f, false});
        }
        made->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

engine::GameObject* BuildCell() {
    engine::Image* image = QuorUI::MakeImage("CostumeItem", nullptr, At({}, kCellSize));
    engine::GameObject* object = image->gameObject();
    auto* cell = object->AddComponent<CostumeItem>();
    cell->m_btn = object->AddComponent<engine::Button>();
    cell->iconImg = QuorUI::MakeImage("Icon", object->transform(), At({0.0f, 20.0f}, {120.0f, 120.0f}));
    cell->m_text = QuorUI::MakeText("Name", object->transform(), At({0.0f, -60.0f}, {170.0f, 40.0f}));
    engine::RectTransform* price = QuorUI::MakeRect("Price", object->transform(), At({0.0f, -88.0f}, {170.0f, 30.0f}));
    cell->priceText = QuorUI::MakeText("Amount", price, Fill());
    // The same rectangle as the price group, so the two would cover each other if both were shown.
    engine::RectTransform* wear = QuorUI::MakeRect("Wear", object->transform(), At({0.0f, -88.0f}, {170.0f, 30.0f}));
    auto* wearLabel = Label(wear);
    wearLabel->Key = "closet_wear";
    cell->buttonText = wearLabel->gameObject()->GetComponent<engine::Text>();
    // The cell is 180 by 200, so a side of 40 centred at (70, 80) puts the badge flush in the
    // upper right corner: 70 + 20 = 90 and 80 + 20 = 100.
    engine::Image* badge = QuorUI::MakeImage("New", object->transform(), At({70.0f, 80.0f}, {40.0f, 40.0f}));
    badge->color({1.0f, 0.3f, 0.3f, 1.0f});
    badge->gameObject()->SetActive(false);
    cell->notiImage = badge->gameObject();
    return object;
}

// Makes the camera and the characters. Both panel lists are filled in the same pass, so one index
// means the same character in each, in the order of kCharacters.
void BuildStage(ClosetRoomPanel& panel) {
    engine::GameObject* eye = engine::GameObject::Create("ClosetCamera");
    eye->tag("MainCamera");
    eye->transform()->position(kCameraAt);
    eye->transform()->LookAt(kLookAt);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor(kBackdrop);
    for (const CharacterType type : kCharacters) {
        engine::GameObject* character = engine::GameObject::Create(Zerezore3V::CharacterName(type));
        // Switched off before any component is added: a closet's type is Pira until it is set, and
        // its type and auto_load must be in place before it starts. The characters also share one
        // spot, so showing two at once would overlap them.
        character->SetActive(false);
        character->transform()->position(kStandAt);
        Zerezore3V::CharacterFigure::Build(type, character->transform());
        character->AddComponent<engine::Animator>()->runtimeAnimatorController(Controller());
        auto* closet = character->AddComponent<CostumeManage>();
        closet->m_character = type;
        closet->auto_load = true;
        panel.costumeManages.emplace_back(closet);
        panel.characterAnimationClosetRooms.emplace_back(character->AddComponent<CharacterAnimationClosetRoom>());
    }
}

void BuildTabs(engine::Transform* canvas, ClosetRoomPanel& panel) {
    engine::GameObject* bar =
        QuorUI::MakeRect("Tabs", canvas, At({kTabsX, kTabsY}, {kTabStep * kTabCount, 60.0f}))->gameObject();
    auto* group = bar->AddComponent<Quor::TabSystem::TabGroup>();
    for (int i = 0; i < kTabCount; ++i) {
        // Centres the row on the bar: with six tabs the middle is 2.5, so tab 0 lands at −240, tab
        // 1 at −144 and tab 5 at 240.
        const float x = kTabStep * (static_cast<float>(i) - (kTabCount - 1) / 2.0f);
        engine::Image* image = QuorUI::MakeImage("Tab" + std::to_string(i), bar->transform(), At({x, 0.0f}, kTabSize));
        Label(image->transform())->Key = kTabKeys[static_cast<std::size_t>(i)];
        auto* tab = image->gameObject()->AddComponent<Quor::TabSystem::TabButton>();
        // Group and tab know each other, and a tab's position in tabButtons equals the number its
        // label was chosen by.
        tab->tabGroup = group;
        group->tabButtons.emplace_back(tab);
    }
    panel.tabGroup = group;
}

void BuildSpinner(engine::Transform* canvas, ClosetRoomPanel& panel) {
    engine::RectTransform* holder = QuorUI::MakeRect("Spinner", canvas, kSpinner);
    // Off while it is wired, so that the spinner finds its buttons, field and range in place when
    // the holder is switched on again below.
    holder->gameObject()->SetActive(false);
    auto* spinner = holder->gameObject()->AddComponent<InputSpinner>();
    spinner->minusBtn = QuorUI::MakeButton("Previous", holder, kSpinnerButton, {-kSpinnerButtonX, 0.0f});
    spinner->plusBtn = QuorUI::MakeButton("Next", holder, kSpinnerButton, {kSpinnerButtonX, 0.0f});
    auto* field = QuorUI::MakeWith<engine::InputField>("Value", holder, At({}, {0.0f, 0.0f}));
    field->textComponent(QuorUI::MakeText("Text", field->transform(), Fill()));
    spinner->m_input = field;
    // The limits are the valid positions in the panel's character lists: four characters give 0 to
    // 3.
    spinner->MinMax = {0.0f, static_cast<float>(kCharacters.size() - 1)};
    holder->gameObject()->SetActive(true);
    panel.spinner = spinner;
}

} // namespace

void Build(engine::Scene) {
    // The costume objects are registered before the closets exist, so that a closet can find them
    // by path as soon as it loads.
    CostumeTemplates::Register();
    engine::ObjectTemplate cell = engine::ObjectTemplate::FindOrRegister(kCellTemplate, &BuildCell);
    engine::GameObject* object = engine::GameObject::Create("ClosetRoomPanel");
    object->SetActive(false);
    auto* panel = object->AddComponent<ClosetRoomPanel>();
    BuildStage(*panel);

    engine::Transform* canvas = QuorUI::MakeScreenCanvas("ClosetCanvas", kCanvasOrder)->transform();
    engine::Image* rotate = QuorUI::MakeImage("RotatePanel", canvas, kRotatePanel);
    // Alpha 0 makes the image invisible, yet it still covers the area in which a drag turns the
    // character.
    rotate->color({1.0f, 1.0f, 1.0f, 0.0f});
    panel->rotatePanel = rotate->gameObject()->AddComponent<DragRotation>();
    BuildTabs(canvas, *panel);
    engine::RectTransform* list = QuorUI::MakeRect("Costumes", canvas, kList);
    auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(kCellSize);
    grid->spacing(kCellSpacing);
    grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->constraintCount(kColumns);
    // The panel gets the template and the place for its copies; the grid lays out whatever is put
    // under the list.
    panel->tempItem = cell;
    panel->itemParent = list;
    engine::RectTransform* gems = QuorUI::MakeRect("Gems", canvas, kGems);
    panel->gemText = QuorUI::MakeText("Amount", gems, Fill(), "0");
    panel->resetBtn = QuorUI::MakeButton("ResetButton", canvas, kReset);
    Label(panel->resetBtn->transform())->Key = "closet_reset";
    panel->saveBtn = QuorUI::MakeButton("SaveButton", canvas, kSave);
    Label(panel->saveBtn->transform())->Key = "closet_save";
    BuildSpinner(canvas, *panel);
    object->SetActive(true);
}

} // namespace Assets::ClosetRoom::DressingRoomScene
