/*
 * Builds the home page's island row, marketing strip and topic selection panel in code. The three
 * public builders share one pattern: the root is made switched off, its components are added and
 * their references and templates set, and then it is switched on, so that the components wake with
 * everything in place. The two rows come from MakeRow, while the topic panel takes its list from
 * NewHomeBuilders and adds its own page dots, divider and page buttons.
 */
#include "home/islands/IslandsBuilders.h"

#include "home/islands/IslandsLayoutController.h"
#include "home/islands/MKTLayoutControl.h"
#include "home/islands/MKTPanel.h"
#include "home/islands/NavCheckPointItem.h"
#include "home/islands/NavTest.h"
#include "home/islands/TopicCellData.h"
#include "home/islands/TopicImgCell.h"
#include "home/islands/TopicSelectPanel.h"
#include "home/newhome/NewHomeBuilders.h"
#include "home/newhome/TopicItemElement.h"
#include "home/newhome/TopicLayoutController.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace IslandsBuilders {
namespace {

// The view is the size of the home canvas; the layout sizes are plausible
// values for the island artwork.
constexpr engine::Vector2 kView{1366, 768};

using QuorUI::MakeButton;

// A horizontal scroll view with a layout content, carrying a list of type T.
template <typename T>
T* MakeRow(const std::string& name, engine::Transform* parent) {
    // T must be a component with isFullscreen and ElementsPoolCapacity. The row is returned still
    // switched off: the caller has to set its Template and then activate it, or it never shows.
    engine::RectTransform* root = QuorUI::MakeRect(name, parent, kView);
    root->gameObject()->SetActive(false);  // wakes once its template is set
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical(false);
    scroll->horizontal(true);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", root, kView);
    // Starts with no width and the view's full height.
    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, {0, kView.y});
    // The row grows to the right from the view's left edge, which is the
    // origin of both, so the content's x is minus the length scrolled.
    for (engine::RectTransform* rect : {viewport, content}) {
        // With this shared origin, scrolling on by one view width puts the content at x = -1366. A
        // centred pivot would make that position depend on the row's length as well.
        rect->anchorMin({0.0f, 0.5f});
        rect->anchorMax({0.0f, 0.5f});
        rect->pivot({0.0f, 0.5f});
    }
    content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    scroll->viewport(viewport);
    scroll->content(content);
    auto* list = root->gameObject()->AddComponent<T>();
    list->isFullscreen = true;
    list->ElementsPoolCapacity = 3;
    return list;
}

// The button, its image and the NavCheckPointItem share one object, so the item refers to its own
// picture.
engine::ObjectTemplate CheckPointTemplate() {
    return engine::ObjectTemplate("CheckPoint", [] {
        engine::Button* button = MakeButton("CheckPoint", nullptr, {160, 160});
        auto* item = button->gameObject()->AddComponent<NavCheckPointItem>();
        item->btn = button;
        item->m_Img = button->GetComponent<engine::Image>();
        item->titleText = QuorUI::MakeWith<engine::Text>("Title", button->transform(), {200, 40});
        item->percentText = QuorUI::MakeWith<engine::Text>("Percent", button->transform(), {100, 40});
        // Larger than the 160 x 160 button, so it shows 20 beyond each side. It starts hidden and
        // is the item's to switch on.
        item->effect = QuorUI::MakeWith<engine::Image>("Effect", button->transform(), {200, 200})->gameObject();
        item->effect->SetActive(false);
        // The icon is a child of the bubble, so hiding the bubble hides both.
        item->bubble = QuorUI::MakeRect("Bubble", button->transform(), {90, 90})->gameObject();
        item->icon = QuorUI::MakeWith<engine::Image>("Icon", item->bubble->transform(), {80, 80});
        return button->gameObject();
    });
}

// A cell is as wide as a title cell, 334, so both line up in the list. The picture is a square of
// the row's full height, 85, and the progress bar spans the whole width.
engine::ObjectTemplate TopicCellTemplate() {
    return engine::ObjectTemplate("TopicCell", [] {
        engine::Button* button = MakeButton("TopicCell", nullptr, {334, 85});
        auto* cell = button->gameObject()->AddComponent<TopicCellData>();
        cell->bg = button->GetComponent<engine::Image>();
        cell->img = QuorUI::MakeWith<engine::RawImage>("Picture", button->transform(), {85, 85});
        // Sits on the picture's own object, because the fitter resizes the rect it is attached to
        // and must leave the cell alone.
        cell->aspectRatio = cell->img->gameObject()->AddComponent<engine::AspectRatioFitter>();
        cell->progressTopic = QuorUI::MakeWith<engine::Image>("Progress", button->transform(), {334, 10});
        cell->dicScore = QuorUI::MakeRect("Score", button->transform(), {60, 60})->gameObject();
        cell->content_txt = QuorUI::MakeWith<engine::Text>("Label", button->transform(), {240, 40});
        return button->gameObject();
    });
}

} // namespace

// NavTest goes on the same object as the list, before it is activated, so both wake together with
// LayoutController already set.
NavTest* BuildIslands(engine::Transform* parent) {
    auto* list = MakeRow<IslandsLayoutController>("Islands", parent);
    list->Template = engine::ObjectTemplate("Island", [] {
        engine::RectTransform* island = QuorUI::MakeRect("Island", nullptr, kView);
        auto* element = island->gameObject()->AddComponent<NewTopicItemElement>();
        element->topicTxt = QuorUI::MakeWith<engine::Text>("TopicText", island, {400, 60});
        element->routeParent = QuorUI::MakeRect("Route", island, kView);
        // A template inside a template: an island carries the means to make check points, while
        // routeParent is the view-sized rect set aside for its route.
        element->itemPf = CheckPointTemplate();
        return island->gameObject();
    });
    auto* nav = list->gameObject()->AddComponent<NavTest>();
    nav->LayoutController = list;
    list->gameObject()->SetActive(true);
    return nav;
}

// Follows the same order as BuildIslands. Its items are plain 400 x 400 pictures, with MKTItem and
// ItemElement side by side on the picture's object.
MKTPanel* BuildMarketingStrip(engine::Transform* parent) {
    auto* list = MakeRow<MKTLayoutControl>("Marketing", parent);
    list->Template = engine::ObjectTemplate("MarketingItem", [] {
        auto* picture = QuorUI::MakeWith<engine::RawImage>("MarketingItem", nullptr, {400, 400});
        picture->gameObject()->AddComponent<MKTItem>()->img = picture;
        picture->gameObject()->AddComponent<ItemElement>();
        return picture->gameObject();
    });
    auto* panel = list->gameObject()->AddComponent<MKTPanel>();
    panel->layoutControl = list;
    list->gameObject()->SetActive(true);
    return panel;
}

TopicSelectPanel* BuildTopicSelectPanel(engine::Transform* parent) {
    // This hook is static and so shared by every TopicItemElement, not just this panel's. It is
    // set before the list is built and stays set after the panel is gone.
    TopicItemElement::setupCell = &TopicCellData::SetupRow;
    engine::RectTransform* root = QuorUI::MakeRect("TopicSelectPanel", parent, {400, 768});
    root->gameObject()->SetActive(false);  // wakes once its list and templates are set
    auto* panel = root->gameObject()->AddComponent<TopicSelectPanel>();
    // The returned controller must have a ScrollRect on its own object, since its content is
    // fetched through it below without a null check.
    panel->TemplayoutController = NewHomeBuilders::BuildTopicList(
        root, engine::ObjectTemplate("TitleCell", [] { return QuorUI::MakeRect("TitleCell", nullptr, {334, 50})->gameObject(); }),
        TopicCellTemplate());
    panel->pageShowPanel = QuorUI::MakeRect("Pages", root, {300, 40});
    panel->pageImgObj = engine::ObjectTemplate("PageDot", [] {
        auto* dot = QuorUI::MakeWith<engine::Image>("PageDot", nullptr, {30, 30});
        dot->gameObject()->AddComponent<TopicImgCell>()->imgColor = dot;
        return dot->gameObject();
    });
    // The divider and the page buttons sit among the topic rows, at the ends of the list.
    engine::Transform* content = panel->TemplayoutController->GetComponent<engine::ScrollRect>()->content();
    // Being children of the content, these three scroll with the rows. Code that walks the
    // content's children will meet them too and must not take them for topics.
    panel->lineImg = QuorUI::MakeWith<engine::Image>("Line", content, {360, 4});
    panel->previousObj = MakeButton("Previous", content, {80, 80})->gameObject();
    panel->nextObj = MakeButton("Next", content, {80, 80})->gameObject();
    root->gameObject()->SetActive(true);
    return panel;
}

} // namespace IslandsBuilders
