#include "home/page/HomePageBuilder.h"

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
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <string>

namespace {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(obj->transform());
    if (parent) rect->SetParent(parent, false);
    rect->sizeDelta(size);
    return rect;
}

// Fills the parent.
engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = Rect(name, parent, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    return rect;
}

// A tile: the button with its animator, the picture first, the pass mark hidden.
engine::GameObject* BuildCell() {
    engine::GameObject* obj = HomePageBuilder::MakeTile("CellItem");
    auto* tile = obj->transform();
    auto* cell = obj->AddComponent<CellItem>();
    engine::RectTransform* picture = Stretched("Picture", tile);
    picture->gameObject()->AddComponent<engine::RawImage>()->raycastTarget(false);
    picture->gameObject()->AddComponent<engine::AspectRatioFitter>();
    engine::RectTransform* mark = Rect("IconPass", tile, {80, 80});
    mark->gameObject()->AddComponent<engine::Image>()->raycastTarget(false);
    mark->gameObject()->SetActive(false);
    cell->iconPass = mark->gameObject();
    return obj;
}

} // namespace

namespace HomePageBuilder {

engine::GameObject* MakeTile(const char* name) {
    engine::RectTransform* tile = Rect(name, nullptr, {300, 225});
    tile->gameObject()->AddComponent<engine::Image>();
    tile->gameObject()->AddComponent<engine::Button>();
    tile->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(NewHomeBuilders::GroupAnimationController());
    return tile->gameObject();
}

engine::ObjectTemplate PageTemplate(engine::ObjectTemplate tile) {
    return engine::ObjectTemplate("GroupItem", [tile] {
        engine::RectTransform* page = Rect("GroupItem", nullptr, {600, 450});
        auto* element = page->gameObject()->AddComponent<GroupItemElement>();
        element->Layout();
        element->cellPrefab = tile;
        element->pageButtonPrefab = NewHomeBuilders::PageButtonTemplate();
        return page->gameObject();
    });
}

engine::GameObject* BuildPageScrollView(engine::Transform* parent) {
    engine::RectTransform* view = Stretched("Scroll View", parent);
    view->gameObject()->SetActive(false);
    view->gameObject()->AddComponent<engine::Image>()->color({1, 1, 1, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* viewport = Stretched("Viewport", view);
    scroll->viewport(viewport);

    // The row of pages, growing to the right from the viewport's left edge.
    engine::RectTransform* content = Rect("Content", viewport, {0, 0});
    content->anchorMin({0, 0});
    content->anchorMax({0, 1});
    content->pivot({0, 0.5f});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing(40.0f);  // the gap between pages; a plausible value, the look is the scene's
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
    engine::RectTransform* root = Stretched("HomePagePanel", parent);
    auto* panel = root->gameObject()->AddComponent<HomePagePanel>();
    panel->handleHeader = NewHomeBuilders::BuildHeader(root);
    NewHomeBuilders::BuildProcessRocket(root);
    // The group animation plays the cells below it.
    auto* group = static_cast<engine::RectTransform*>(NewHomeBuilders::BuildCellGroupAnimation(root)->transform());
    group->anchorMin({0, 0});
    group->anchorMax({1, 1});
    group->sizeDelta({0, 0});

    panel->layoutController =
        HomePageBuilder::BuildPageList<LayoutController>(group, engine::ObjectTemplate("CellItem", &BuildCell));
    OneClickBuilder::BuildOneClickButton(root);
    return root->gameObject();
}

