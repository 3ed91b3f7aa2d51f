#pragma once
#include "engine/core/GameObject.h"

// A layout group that places its children at their own sizes.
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

} // namespace QuorUI
