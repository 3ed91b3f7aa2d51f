#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Text;
class Transform;
} // namespace engine

// What the scenes of the playroom's jewel-skill games (soccer, basketball) build alike: their
// pictures and sounds, white labels, dimming panels and the coin picture of a purchase.
namespace SkillSceneParts {

std::shared_ptr<engine::Sprite> Picture(const std::string& name);
// A sound of the built-in "Sounds/" folder.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name);
// A centred white label.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    int font, const std::string& text = {});
// A hidden panel dimming the whole canvas.
engine::GameObject* Panel(const std::string& name, engine::Transform* root);
// The template "<game>/<name>" of a small coin picture that takes no touches.
engine::ObjectTemplate CoinPicture(const std::string& game, const std::string& name);

} // namespace SkillSceneParts
