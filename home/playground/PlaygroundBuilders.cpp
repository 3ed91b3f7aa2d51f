/*
 * Builds the chat-room entry and the playground page in code, along with the template function for
 * the page's cards. Objects are switched off while their components are added and wired, so that
 * these find their fields set when they wake. The entry is switched on at the end, while the page
 * and the cards stay hidden until other code shows them.
 */
#include "home/playground/PlaygroundBuilders.h"

#include "home/playground/ChatRoomItem.h"
#include "home/playground/PlaygroundContentManager.h"

#include "learning/download/VideoProgressTracker.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// Plausible sizes; the look is the scene's.
constexpr engine::Vector2 kEntrySize{240.0f, 240.0f};
constexpr engine::Vector2 kCardSize{360.0f, 480.0f};
// Three cards of 360 with two gaps of 40 take 1160 and fit into this width of 1200; a fourth would
// run past it.
constexpr engine::Vector2 kRowSize{1200.0f, 500.0f};
constexpr engine::Vector2 kPageSize{1280.0f, 720.0f};

constexpr float kLabelHeight = 50.0f;
constexpr engine::Vector2 kMarkSize{60.0f, 60.0f};

// A title line across a card, which takes no touches.
engine::Text* Label(const std::string& name, engine::Transform* parent, float width, float y) {
    engine::Text* label = QuorUI::MakeText(name, parent, QuorUI::At({0.0f, y}, {width, kLabelHeight}));
    label->raycastTarget(false);
    return label;
}

// A state mark on an entry, which takes no touches.
engine::GameObject* Mark(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::Image* mark = QuorUI::MakeImage(name, parent, QuorUI::At(at, kMarkSize));
    mark->raycastTarget(false);
    return mark->gameObject();
}

// Nothing is wired here, because PlaygroundContentDisplay::FindComponent looks the parts up later:
// the cover by the child name "Image", the title as a text among the children, and the button on
// the card itself. Renaming the image, or adding another text ahead of the title, would change
// what it finds.
engine::GameObject* BuildCard() {
    engine::RectTransform* card = QuorUI::MakeRect("PlaygroundCard", nullptr, kCardSize);
    card->gameObject()->AddComponent<engine::Image>();
    card->gameObject()->AddComponent<engine::Button>();
    QuorUI::MakeWith<engine::Image>("Image", card, {kCardSize.x, kCardSize.y - 80.0f})->raycastTarget(false);
    Label("Title", card, kCardSize.x, -kCardSize.y / 2 + 40.0f);
    // Display shows the card once it is prepared.
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

} // namespace

engine::GameObject* BuildChatRoomItem() {
    engine::RectTransform* entry = QuorUI::MakeRect("ChatRoomItem", nullptr, kEntrySize);
    // The entry wakes once its button is set, so that it binds the tap.
    entry->gameObject()->SetActive(false);
    entry->gameObject()->AddComponent<engine::Image>();
    auto* button = entry->gameObject()->AddComponent<engine::Button>();
    auto* item = entry->gameObject()->AddComponent<ChatRoomItem>();
    item->m_btn = button;
    auto* icon = QuorUI::MakeWith<engine::Image>("Icon", entry, {kEntrySize.x, kEntrySize.y - 60.0f});
    icon->raycastTarget(false);
    item->iconImg = icon;
    // The two titles sit on either side of the entry's lower edge at -120: this one at -120 + 25 =
    // -95, the next at -120 - 25 = -145.
    item->text = Label("Title", entry, kEntrySize.x, -kEntrySize.y / 2 + 25.0f);
    item->m_text = Label("SubTitle", entry, kEntrySize.x, -kEntrySize.y / 2 - 25.0f);
    item->lockObj = Mark("Lock", entry, {0.0f, 0.0f});
    // Lock and played mark both start hidden; ChatRoomItem::Setup keeps the lock hidden and
    // decides on the played mark for each activity.
    item->lockObj->SetActive(false);
    auto* play = QuorUI::MakeWith<engine::Image>("Play", entry, {80.0f, 80.0f});
    play->raycastTarget(false);
    item->playImage = play;
    // A centre at 120 - 30 = 90 on both axes sets the 60-wide mark flush into the upper right
    // corner.
    item->played_icon = Mark("Played", entry, {kEntrySize.x / 2 - 30.0f, kEntrySize.y / 2 - 30.0f});
    item->played_icon->SetActive(false);
    // The tracker gets its parent while the entry is still inactive, before anything wakes.
    entry->gameObject()->AddComponent<VideoProgressTracker>()->videoProgressParent = entry;
    entry->gameObject()->SetActive(true);
    return entry->gameObject();
}

namespace newLearningPath {

engine::GameObject* BuildPlaygroundPage(engine::Transform* parent) {
    engine::GameObject* page = QuorUI::MakeRect("PlaygroundContentManager", parent, kPageSize)->gameObject();
    // Switched off before the manager is added, so the manager does not wake until its content
    // parent and card template are set.
    page->SetActive(false);
    auto* manager = page->AddComponent<PlaygroundContentManager>();
    engine::RectTransform* view = QuorUI::MakeRect("Scroll View", page->transform(), kRowSize);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* content = QuorUI::MakeRect("Content", view, {0.0f, kRowSize.y});
    // Anchors and pivot at the left middle tie the content's left edge to the left edge of the
    // view.
    content->anchorMin({0.0f, 0.5f});
    content->anchorMax({0.0f, 0.5f});
    content->pivot({0.0f, 0.5f});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing(40.0f);
    // With control and expansion both off, the row only places the cards, which keep the size they
    // were built with.
    row->childControlWidth(false);
    row->childControlHeight(false);
    row->childForceExpandWidth(false);
    row->childForceExpandHeight(false);
    scroll->content(content);
    manager->contentParent = content;
    manager->contentPrefab = engine::ObjectTemplate("PlaygroundCard", &BuildCard);
    return page;
}

} // namespace newLearningPath
