#include "home/page/HomePageBuilder.h"

#include "foundation/ui/UiBuild.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/HandleHeader.h"
#include "home/newhome/NewHomeBuilders.h"
#include "home/oneclick/OneClickBuilder.h"
#include "home/page/CellItem.h"
#include "home/page/GroupItemElement.h"
#include "home/page/HomePagePanel.h"
#include "home/page/LayoutController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <string>

namespace {

// The home page's layout: tiles and pages of a fixed size, the pass mark on a tile's
// centre and a gap between pages (a plausible value: the look is the scene's).
constexpr engine::Vector2 kTileSize{300, 225};
constexpr engine::Vector2 kPageSize{600, 450};
constexpr engine::Vector2 kPassMarkSize{80, 80};
constexpr float kPageSpacing = 40.0f;
// The row of pages grows to the right from the viewport's left edge.
constexpr QuorUI::RectLayout kPageRow{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
// The pages fill the band between the header (the topic's title, 180 from the top) and the
// bottom bar (80 from the bottom).
constexpr engine::Vector2 kCellBandInset{0, -260};
constexpr engine::Vector2 kCellBandShift{0, -50};

// A tile: the button with its animator, the picture first, the pass mark hidden.
engine::GameObject* BuildCell() {
    engine::GameObject* obj = HomePageBuilder::MakeTile("CellItem");
    auto* tile = obj->transform();
    auto* cell = obj->AddComponent<CellItem>();
    // The picture covers its tile (CellItem envelops it) and is clipped to it.
    obj->AddComponent<engine::RectMask2D>();
    engine::RectTransform* picture = QuorUI::MakeRect("Picture", tile, QuorUI::Fill());
    picture->gameObject()->AddComponent<engine::RawImage>()->raycastTarget(false);
    picture->gameObject()->AddComponent<engine::AspectRatioFitter>();
    engine::Image* mark = QuorUI::MakeImage("IconPass", tile, QuorUI::At({}, kPassMarkSize));
    mark->raycastTarget(false);
    mark->gameObject()->SetActive(false);
    cell->iconPass = mark->gameObject();
    return obj;
}

} // namespace

namespace HomePageBuilder {

engine::GameObject* MakeTile(const char* name) {
    engine::GameObject* tile = QuorUI::MakeButton(name, nullptr, QuorUI::At({}, kTileSize))->gameObject();
    tile->AddComponent<engine::Animator>()->runtimeAnimatorController(NewHomeBuilders::GroupAnimationController());
    return tile;
}

engine::ObjectTemplate PageTemplate(engine::ObjectTemplate tile) {
    return engine::ObjectTemplate("GroupItem", [tile] {
        engine::RectTransform* page = QuorUI::MakeRect("GroupItem", nullptr, kPageSize);
        auto* element = page->gameObject()->AddComponent<GroupItemElement>();
        element->Layout();
        element->cellPrefab = tile;
        element->directorCellPrefab = NewHomeBuilders::ShortcutTileTemplate();
        element->pageButtonPrefab = NewHomeBuilders::PageButtonTemplate();
        return page->gameObject();
    });
}

engine::GameObject* BuildPageScrollView(engine::Transform* parent) {
    engine::RectTransform* view = QuorUI::MakeRect("Scroll View", parent, QuorUI::Fill());
    view->gameObject()->SetActive(false);
    view->gameObject()->AddComponent<engine::Image>()->color({1, 1, 1, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    scroll->viewport(viewport);

    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, kPageRow);
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing(kPageSpacing);
    row->childAlignment(engine::TextAnchor::MiddleLeft);
    row->childControlWidth(false);
    row->childControlHeight(false);
    row->childForceExpandWidth(false);
    row->childForceExpandHeight(false);
    scroll->content(content);
    return view->gameObject();
}

} // namespace HomePageBuilder

engine::GameObject* BuildHomePagePanel(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakePage("HomePagePanel", parent);
    auto* panel = root->gameObject()->AddComponent<HomePagePanel>();
    panel->handleHeader = NewHomeBuilders::BuildHeader(root);
    NewHomeBuilders::BuildProcessRocket(root);
    // The group animation plays the cells below it.
    auto* group = static_cast<engine::RectTransform*>(NewHomeBuilders::BuildCellGroupAnimation(root)->transform());
    QuorUI::Stretch(group);
    group->sizeDelta(kCellBandInset);
    group->anchoredPosition(kCellBandShift);

    panel->layoutController =
        HomePageBuilder::BuildPageList<LayoutController>(group, engine::ObjectTemplate("CellItem", &BuildCell));
    OneClickBuilder::BuildOneClickButton(root);
    return root->gameObject();
}

