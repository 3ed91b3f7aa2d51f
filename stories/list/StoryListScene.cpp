/*
 * Builds the story list's page in code: canvas, background, tag row, scrolling grid and the object
 * that runs them. The two template builders are handed over as functions, from which StoryManager
 * gets its copies, while the row and the list become the parents of those copies. The managing
 * object stays inactive until all its references are set.
 */
#include "stories/list/StoryListScene.h"

#include "stories/list/StoryItem.h"
#include "stories/list/StoryListPage.h"
#include "stories/list/StoryManager.h"
#include "stories/list/StoryTagButton.h"

#include "learning/download/VideoProgressTracker.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace StoryListScene {

namespace {

// A 1280 x 720 landscape page: the tag row along the top, clear of the back
// button in the top left corner, and the activities in a grid below it.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// Four tags of 220 with gaps of 16 take 928 of the 1040; a fifth would need 1164.
constexpr QuorUI::RectLayout kTagRow = QuorUI::At({60.0f, 290.0f}, {1040.0f, 80.0f});
constexpr engine::Vector2 kTag{220.0f, 64.0f};
constexpr float kTagSpacing = 16.0f;
// Reaches from 200 down to -320, which leaves 50 free below the tag row, whose lower edge is at
// 250.
constexpr QuorUI::RectLayout kList = QuorUI::At({0.0f, -60.0f}, {1160.0f, 520.0f});
// Four columns take 4 x 260 + 3 x 30 = 1130 of the list's 1160, and two rows 470 of its 520. A
// change of the cell or the spacing can change the number of columns.
constexpr engine::Vector2 kItem{260.0f, 220.0f};
constexpr engine::Vector2 kItemSpacing{30.0f, 30.0f};
constexpr QuorUI::RectLayout kIcon = QuorUI::At({0.0f, 25.0f}, {150.0f, 130.0f});
constexpr QuorUI::RectLayout kTitle = QuorUI::At({0.0f, -80.0f}, {240.0f, 50.0f});
// Spans 62 to 118 across and 42 to 98 up, so it covers the icon's top right corner, which ends at
// 75 and 90. It is made after the icon to be drawn over it.
constexpr QuorUI::RectLayout kPlay = QuorUI::At({90.0f, 70.0f}, {56.0f, 56.0f});

std::shared_ptr<engine::Sprite> Picture(const char* name) { return engine::Resources::Load<engine::Sprite>(name); }

engine::GameObject* BuildTagButton() {
    engine::Button* button = QuorUI::MakeButton("StoryTag", nullptr, kTag);
    button->image()->sprite(Picture("UI/Button"));
    auto* tag = button->gameObject()->AddComponent<StoryTagButton>();
    // Has to be set before StoryTagButton::Awake runs, which adds its click listener only if there
    // is a button.
    tag->tagBtn = button;
    // The label takes the touch for its button, so a finger is found on it by its text.
    tag->tag_txt = QuorUI::MakeText("Label", button->transform(), QuorUI::Fill());
    tag->tag_txt->alignment(engine::TextAnchor::MiddleCenter);
    return button->gameObject();
}

engine::GameObject* BuildStoryItem() {
    engine::Button* button = QuorUI::MakeButton("StoryItem", nullptr, kItem);
    button->image()->sprite(Picture("UI/Button"));
    auto* item = button->gameObject()->AddComponent<StoryItem>();
    // The references set here are the ones StoryItem works with: its setup passes playImage on,
    // and OnBlockClick turns m_btn off.
    item->m_btn = button;
    // The template's picture, kept for an activity without an icon.
    item->iconImg = QuorUI::MakeImage("Icon", button->transform(), kIcon);
    item->iconImg->sprite(Picture("UI/Icons/book"));
    item->iconImg->preserveAspect(true);
    // Icon, title and play sign let touches through to the button beneath them.
    item->iconImg->raycastTarget(false);
    item->text = QuorUI::MakeText("Title", button->transform(), kTitle);
    item->text->raycastTarget(false);
    item->text->alignment(engine::TextAnchor::MiddleCenter);
    item->playImage = QuorUI::MakeImage("Play", button->transform(), kPlay);
    item->playImage->sprite(Picture("UI/Icons/play"));
    item->playImage->raycastTarget(false);
    // The tracker gets the button itself as the parent for its progress display.
    button->gameObject()->AddComponent<VideoProgressTracker>()->videoProgressParent = button->transform();
    return button->gameObject();
}

engine::Transform* BuildTagRow(engine::Transform* root) {
    engine::RectTransform* row = QuorUI::MakeRect("TagRow", root, kTagRow);
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing(kTagSpacing);
    // Without the forced expansion, a few tags are not spread over the whole row.
    layout->childForceExpandWidth(false);
    layout->childForceExpandHeight(false);
    return row;
}

engine::Transform* BuildList(engine::Transform* root) {
    engine::RectTransform* view = QuorUI::MakeRect("StoryList", root, kList);
    // Fully transparent, but still a graphic that can be touched, so a drag can also begin in the
    // gaps between the items.
    view->gameObject()->AddComponent<engine::Image>()->color({1.0f, 1.0f, 1.0f, 0.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    scroll->viewport(viewport);
    // Starts at the list's own size, so the grid has the full 1160 to place its columns in.
    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, {kList.size.x, kList.size.y});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(kItem);
    grid->spacing(kItemSpacing);
    scroll->content(content);
    return content;
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("StoryListCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();
    // Made first, so the row and the list are drawn over it; it takes no touches from them.
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->sprite(Picture("Backgrounds/Home"));
    background->raycastTarget(false);

    engine::GameObject* holder = engine::GameObject::Create("StoryGameManager");
    // Keeps the start of the components back: StoryListPage::Start begins to open the list, which
    // needs the containers and templates assigned below.
    holder->SetActive(false);
    auto* list = holder->AddComponent<StoryGameManager>();
    list->tagContener = BuildTagRow(root);
    list->itemContener = BuildList(root);
    list->prefabTagBtn = engine::ObjectTemplate("StoryTag", &BuildTagButton);
    list->prefabItemBtn = engine::ObjectTemplate("StoryItem", &BuildStoryItem);
    // The page sits on the same object as the list, so one activation starts both.
    holder->AddComponent<StoryListPage>()->list = list;
    holder->SetActive(true);
}

} // namespace StoryListScene
