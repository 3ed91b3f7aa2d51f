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

// A centred text of the given size that takes no touches.
engine::Text* Label(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout, int fontSize,
                    const std::string& text = {});

} // namespace GameParts
