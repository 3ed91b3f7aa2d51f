#pragma once
#include "foundation/ui/UiBuild.h"

#include <initializer_list>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine

// Pieces the scenes of the playroom's word games build with.
namespace GameParts {

// An animator on the object whose states (the first is the default) the game plays by name.
engine::Animator* AddStateAnimator(engine::GameObject* object, std::initializer_list<const char*> states);

} // namespace GameParts
