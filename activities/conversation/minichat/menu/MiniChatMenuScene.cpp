/*
 * Builds the mini-chat menu in code: an event system, a canvas with its background, and the side
 * panel with a lesson list and an activity list. Parts that need references are created inactive,
 * wired, and only then activated, so the order of steps inside the builders matters. The entry
 * builders run through object templates given to the lists. Once built, MiniChatPanel takes over
 * the behaviour.
 */
#include "activities/conversation/minichat/menu/MiniChatMenuScene.h"

#include "activities/conversation/minichat/menu/MCActivityItem.h"
#include "activities/conversation/minichat/menu/MCLayoutControllers.h"
#include "activities/conversation/minichat/menu/MiniChatPanel.h"

#include "learning/download/VideoProgressTracker.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <string>

namespace MiniChatMenuScene {

namespace {

// A 1280 x 720 landscape page; the panel is a column at the left edge that
// slides out of view but for its switch button.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kPanelSize{420.0f, 720.0f};
constexpr engine::Vector2 kSwitchSize{80.0f, 120.0f};
constexpr engine::Vector2 kArrowSize{40.0f, 40.0f};
constexpr engine::Vector2 kBackSize{120.0f, 60.0f};
constexpr float kHeaderHeight = 80.0f;
// The list gets what the header leaves of the panel: 720 - 80 = 640 high at the full width of 420.
constexpr engine::Vector2 kListSize{kPanelSize.x, kPanelSize.y - kHeaderHeight};
constexpr engine::Vector2 kLessonEntry{380.0f, 140.0f};
constexpr engine::Vector2 kActivityEntry{380.0f, 180.0f};
constexpr float kEntrySpacing = 20.0f;
constexpr float kEntryTextHeight = 40.0f;
constexpr engine::Vector2 kMarkSize{40.0f, 40.0f};
constexpr int kPoolCapacity = 6;

// Labels take no raycasts, so a tap on the text reaches the button it lies on.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size, float y) {
    engine::Text* label = QuorUI::MakeText(name, parent, QuorUI::At({0.0f, y}, size));
    label->raycastTarget(false);
    return label;
}

// A mark starts hidden and lets taps through; MCActivityItem::Setup later decides whether the
// played mark shows and keeps the lock off.
engine::GameObject* Mark(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::Image* mark = QuorUI::MakeImage(name, parent, QuorUI::At(at, kMarkSize));
    mark->raycastTarget(false);
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

engine::GameObject* BuildLessonEntry() {
    engine::RectTransform* entry = QuorUI::MakeRect("MCLessonItem", nullptr, kLessonEntry);
    entry->gameObject()->AddComponent<engine::Image>();
    // Added here so that MCLessonItemElement::Start finds a button and need not add one.
    entry->gameObject()->AddComponent<engine::Button>();
    auto* element = entry->gameObject()->AddComponent<MiniChat::MCLessonItemElement>();
    auto* picture = QuorUI::MakeWith<engine::RawImage>("Image", entry, {kLessonEntry.y, kLessonEntry.y});
    // The picture is a square of the entry's height at its left end: (140 - 380) / 2 = -120 for
    // its centre, so it spans -190 to -50 across the entry.
    picture->rectTransform()->anchoredPosition({(kLessonEntry.y - kLessonEntry.x) / 2.0f, 0.0f});
    picture->raycastTarget(false);
    element->img = picture;
    element->text = Label("Text", entry, {kLessonEntry.x - kLessonEntry.y, kEntryTextHeight}, 0.0f);
    // The label takes the remaining 240 of width. Centred at 140 / 2 = 70 it spans -50 to 190,
    // starting where the picture ends.
    element->text->rectTransform()->anchoredPosition({kLessonEntry.y / 2.0f, 0.0f});
    return entry->gameObject();
}

engine::GameObject* BuildActivityEntry() {
    engine::RectTransform* entry = QuorUI::MakeRect("MCActivityItem", nullptr, kActivityEntry);
    // The button binds its tap when it wakes, once its parts are set.
    entry->gameObject()->SetActive(false);
    entry->gameObject()->AddComponent<engine::Image>();
    auto* item = entry->gameObject()->AddComponent<MiniChat::MCActivityItem>();
    item->m_btn = entry->gameObject()->AddComponent<engine::Button>();
    auto* icon =
        QuorUI::MakeWith<engine::Image>("Icon", entry, {kActivityEntry.y, kActivityEntry.y - kEntryTextHeight});
    icon->raycastTarget(false);
    item->iconImg = icon;
    // The title is a strip along the lower edge: (40 - 180) / 2 = -70, so it spans -90 to -50 in
    // an entry that reaches down to -90.
    item->text = Label("Title", entry, {kActivityEntry.x, kEntryTextHeight}, (kEntryTextHeight - kActivityEntry.y) / 2);
    item->lockObj = Mark("Lock", entry, {0.0f, 0.0f});
    // The upper right corner: (380 - 40) / 2 = 170 across and (180 - 40) / 2 = 70 up.
    item->played_icon =
        Mark("Played", entry, {(kActivityEntry.x - kMarkSize.x) / 2.0f, (kActivityEntry.y - kMarkSize.y) / 2.0f});
    entry->gameObject()->AddComponent<VideoProgressTracker>()->videoProgressParent = entry;
    // Must sit on the same object as the MCActivityItem, because the element finds it there with
    // GetComponent.
    entry->gameObject()->AddComponent<MiniChat::MCActivityItemElement>();
    entry->gameObject()->SetActive(true);
    return entry->gameObject();
}

// A vertical scroll list below the panel's header whose controller makes its
// entries from `entry`; hidden until the panel shows it.
template <typename Controller>
Controller* BuildList(const std::string& name, engine::Transform* panel, engine::ObjectTemplate entry) {
    // Moved down by half the header: centred at -40, the 640 high list spans -360 to 280, which
    // leaves the top 80 of the panel free for the back button.
    engine::RectTransform* view = QuorUI::MakeRect(name, panel, QuorUI::At({0.0f, -kHeaderHeight / 2.0f}, kListSize));
    // The controller wakes once its template is set.
    view->gameObject()->SetActive(false);
    // Alpha 0 keeps the panel's background in view behind the entries.
    view->gameObject()->AddComponent<engine::Image>()->color({1.0f, 1.0f, 1.0f, 0.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, kListSize);
    scroll->viewport(viewport);
    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, {kListSize.x, 0.0f});
    // Anchors and pivot all lie at the top centre, so the content, which starts with no height,
    // grows downwards and its first entry stays at the top of the viewport.
    content->anchorMin({0.5f, 1.0f});
    content->anchorMax({0.5f, 1.0f});
    content->pivot({0.5f, 1.0f});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(kEntrySpacing);
    scroll->content(content);
    auto* controller = view->gameObject()->AddComponent<Controller>();
    controller->Template = std::move(entry);
    controller->ElementsPoolCapacity = kPoolCapacity;
    return controller;
}

// The panel: its header with the back button, the two lists, the switch
// with its arrow at its outer edge and the backdrop behind it.
void BuildPanel(engine::Transform* root) {
    // Created before the panel, so it lies behind it. It starts off; MiniChatPanel::Show turns it
    // on, and Hide turns it off once the slide has ended.
    engine::RectTransform* backdrop = QuorUI::MakeRect("PanelBackdrop", root, kLayout);
    QuorUI::Stretch(backdrop);
    backdrop->gameObject()->AddComponent<engine::Image>()->raycastTarget(false);
    backdrop->gameObject()->SetActive(false);

    engine::RectTransform* panelRect = QuorUI::MakeRect("MiniChatPanel", root, kPanelSize);
    // Kept inactive until the last reference below is set, so that MiniChatPanel does not start
    // with missing parts.
    panelRect->gameObject()->SetActive(false);
    panelRect->anchorMin({0.0f, 0.5f});
    panelRect->anchorMax({0.0f, 0.5f});
    panelRect->pivot({0.0f, 0.5f});
    // Anchor and pivot are at the left edge, so x = -420 puts the panel just outside the screen.
    // MiniChatPanel::Start records this place as the closed position, and Show slides from it to x
    // = 0.
    panelRect->anchoredPosition({-kPanelSize.x, 0.0f});
    QuorUI::MakeImage("Background", panelRect, QuorUI::Fill());
    auto* panel = panelRect->gameObject()->AddComponent<MiniChat::MiniChatPanel>();
    panel->panelTrf = panelRect;
    panel->bgObject = backdrop->gameObject();
    // The upper left corner of the header: (120 - 420) / 2 = -150 across and (720 - 60) / 2 = 330
    // up. The button stays hidden until a lesson is chosen.
    panel->backButton = QuorUI::MakeButton(
        "Back", panelRect,
        QuorUI::At({(kBackSize.x - kPanelSize.x) / 2.0f, (kPanelSize.y - kBackSize.y) / 2.0f}, kBackSize));
    panel->backButton->gameObject()->SetActive(false);
    auto* lessons = BuildList<MiniChat::MCLessonLayoutController>(
        "LessonList", panelRect, engine::ObjectTemplate("MCLessonItem", &BuildLessonEntry));
    // Only the lesson list starts active; the activity list stays off until
    // MiniChatPanel::SelectLesson shows it in the same place.
    lessons->gameObject()->SetActive(true);
    panel->lessonLayoutController = lessons;
    panel->activityLayoutController = BuildList<MiniChat::MCActivityLayoutController>(
        "ActivityList", panelRect, engine::ObjectTemplate("MCActivityItem", &BuildActivityEntry));
    // Centred at (420 + 80) / 2 = 250, the button spans 210 to 290 and so lies wholly past the
    // panel's right edge at 210. That keeps it on screen, and usable, while the panel is closed.
    panel->switchButton =
        QuorUI::MakeButton("Switch", panelRect, QuorUI::At({(kPanelSize.x + kSwitchSize.x) / 2.0f, 0.0f}, kSwitchSize));
    engine::Image* arrow = QuorUI::MakeImage("Arrow", panel->switchButton->transform(), QuorUI::At({}, kArrowSize));
    arrow->raycastTarget(false);
    panel->arrow = arrow->transform();
    panelRect->gameObject()->SetActive(true);
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The canvas has sorting order 0; the open panel lifts itself above it with a canvas of its
    // own.
    engine::Canvas* canvas = QuorUI::MakeCanvas("MiniChatMenuCanvas", kLayout, 0);
    QuorUI::MakeImage("Background", canvas->transform(), QuorUI::Fill())->raycastTarget(false);
    BuildPanel(canvas->transform());
}

GameModule Module() {
    GameModule module;
    module.name = "MiniChatMenu";
    module.scene = std::string(engine::EnumName(SceneName::MiniChatMenu));
    module.build = &Build;
    return module;
}

} // namespace MiniChatMenuScene
