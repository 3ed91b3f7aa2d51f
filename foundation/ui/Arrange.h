#pragma once
#include "engine/core/GameObject.h"
#include "engine/graphics/TextGenerator.h"

namespace QuorUI {

// Lays the object's children out one after another at their own sizes, centred, with a layout
// group of Group (a horizontal or vertical one); the group.
template <typename Group>
Group* Arrange(engine::Transform* parent, float spacing) {
    auto* group = parent->gameObject()->template AddComponent<Group>();
    group->spacing(spacing);
    group->childAlignment(engine::TextAnchor::MiddleCenter);
    group->childControlWidth(false);
    group->childControlHeight(false);
    group->childForceExpandWidth(false);
    group->childForceExpandHeight(false);
    return group;
}

} // namespace QuorUI
