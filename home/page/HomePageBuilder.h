#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"

#include <utility>

namespace engine {
class Transform;
}

// Builds the home page panel's object tree under the parent: the panel with
// its header and rocket, the cell-group animation holding the horizontal
// scroll view with the pooled page list, and the templates of the page, the
// tile and the next-group button. The home scene's builder calls it.
engine::GameObject* BuildHomePagePanel(engine::Transform* parent);

namespace HomePageBuilder {

// The horizontal scroll view of a row of pages filling the parent, left
// inactive: the caller puts its page list on it and activates it.
engine::GameObject* BuildPageScrollView(engine::Transform* parent);
// A page that makes its tiles from `tile` and its next-group button from the rocket button.
engine::ObjectTemplate PageTemplate(engine::ObjectTemplate tile);
// A tile's object: a button with its image and an animator with the
// group's show and hide clips; the caller adds its tile component.
engine::GameObject* MakeTile(const char* name);

// The page list `List` (a LayoutController) on a scroll view filling the
// parent, its pages making their tiles from `tile`, awake.
template <typename List>
List* BuildPageList(engine::Transform* parent, engine::ObjectTemplate tile) {
    engine::GameObject* view = BuildPageScrollView(parent);
    auto* list = view->AddComponent<List>();
    list->Template = PageTemplate(std::move(tile));
    list->ElementsPoolCapacity = 4;
    view->SetActive(true);
    return list;
}

} // namespace HomePageBuilder
