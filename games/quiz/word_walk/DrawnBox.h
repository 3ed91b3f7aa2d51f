#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>

namespace WordWalk {

// A box of the given size drawn with a material of its own, under `parent` (none: a root):
// the models, triggers, cards and track pieces of the word walk's scene.
engine::GameObject* DrawnBox(const std::string& name, engine::Transform* parent, engine::Vector3 size);

} // namespace WordWalk
