#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

#include <string>

class SttButton;
class SttButtonV2;

// The object templates of the speak buttons: the button's tree of pictures, bar, waiting sign,
// countdown picture and (for the star button) the result popup, under a parent rectangle. The
// pictures, animators and sounds of a game's look are its own to set.
namespace SpeakButtonTemplates {

SttButtonV2* MakeSttButtonV2(const std::string& name, engine::Transform* parent, engine::Vector2 position);
SttButton* MakeSttButton(const std::string& name, engine::Transform* parent, engine::Vector2 position);

} // namespace SpeakButtonTemplates
