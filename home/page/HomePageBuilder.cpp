#include "home/page/HomePageBuilder.h"

#include "home/page/CellItem.h"
#include "home/page/GroupItemElement.h"
#include "home/page/HomePagePanel.h"
#include "home/page/LayoutController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/AnimatorController.h"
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

// A tile's state machine: hidden until "SHOW", then a show clip that ends
// with "ShowAnimateEnd". The clip length is a plausible timing; the look is content.
std::shared_ptr<const engine::AnimatorController> TileController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "CellItem";
        made->parameters.push_back({"SHOW", engine::AnimatorControllerParameterType::Trigger});
        made->animationClips = {{"Hidden", 1.0f, true, {}},
                                {"Show", 0.4f, false, {{0.4f, "ShowAnimateEnd", {}}}},
                                {"Idle", 1.0f, true, {}}};
        engine::AnimatorStateTransition show;
        show.destination = "Show";
        show.conditions = {{engine::AnimatorConditionMode::If, "SHOW", 0.0f}};
        engine::AnimatorStateTransition idle;
        idle.destination = "Idle";
        idle.hasExitTime = true;
        idle.exitTime = 1.0f;
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Hidden";
        layer.states = {{"Hidden", "Hidden", 1.0f, {show}}, {"Show", "Show", 1.0f, {idle}}, {"Idle", "Idle", 1.0f, {}}};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// A tile: the button with its animator, the picture first, the pass mark hidden.
engine::GameObject* BuildCell() {
    engine::RectTransform* tile = Rect("CellItem", nullptr, {300, 225});
    tile->gameObject()->AddComponent<engine::Image>();
    tile->gameObject()->AddComponent<engine::Button>();
    tile->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(TileController());
    auto* cell = tile->gameObject()->AddComponent<CellItem>();
    engine::RectTransform* picture = Stretched("Picture", tile);
    picture->gameObject()->AddComponent<engine::RawImage>()->raycastTarget(false);
    picture->gameObject()->AddComponent<engine::AspectRatioFitter>();
    engine::RectTransform* mark = Rect("IconPass", tile, {80, 80});
    mark->gameObject()->AddComponent<engine::Image>()->raycastTarget(false);
    mark->gameObject()->SetActive(false);
    cell->iconPass = mark->gameObject();
    return tile->gameObject();
}

engine::GameObject* BuildPageButton() {
    engine::RectTransform* button = Rect("PageButton", nullptr, {334, 450});
    button->gameObject()->AddComponent<engine::Image>();
    button->gameObject()->AddComponent<engine::Button>();
    button->gameObject()->AddComponent<engine::Animator>();
    return button->gameObject();
}

engine::GameObject* BuildPage() {
    engine::RectTransform* page = Rect("GroupItem", nullptr, {600, 450});
    auto* element = page->gameObject()->AddComponent<GroupItemElement>();
    element->Layout();
    element->cellPrefab = engine::ObjectTemplate("CellItem", &BuildCell);
    element->pageButtonPrefab = engine::ObjectTemplate("PageButton", &BuildPageButton);
    return page->gameObject();
}

} // namespace

engine::GameObject* BuildHomePagePanel(engine::Transform* parent) {
    engine::RectTransform* root = Stretched("HomePagePanel", parent);
    auto* panel = root->gameObject()->AddComponent<HomePagePanel>();

    // The list wakes once its template is set.
    engine::RectTransform* view = Stretched("Scroll View", root);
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

    auto* list = view->gameObject()->AddComponent<LayoutController>();
    list->Template = engine::ObjectTemplate("GroupItem", &BuildPage);
    list->ElementsPoolCapacity = 4;
    panel->layoutController = list;
    view->gameObject()->SetActive(true);
    return root->gameObject();
}
