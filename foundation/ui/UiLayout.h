#pragma once
#include "engine/core/GameObject.h"
#include "engine/graphics/TextGenerator.h"

// Layout groups that place their children at their own sizes.
namespace QuorUI {

// Adds a layout group of kind Group to the object, `spacing` apart, that neither sizes nor
// stretches its children.
template <typename Group>
Group* LayOut(engine::GameObject* object, float spacing) {
    auto* group = object->AddComponent<Group>();
    group->spacing(spacing);
    group->childControlWidth(false);
    group->childControlHeight(false);
    group->childForceExpandWidth(false);
    group->childForceExpandHeight(false);
    return group;
}

// The same on the object of `parent`, its children centred; the group.
template <typename Group>
Group* Arrange(engine::Transform* parent, float spacing) {
    Group* group = LayOut<Group>(parent->gameObject(), spacing);
    group->childAlignment(engine::TextAnchor::MiddleCenter);
    return group;
}

} // namespace QuorUI
