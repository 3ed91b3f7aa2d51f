#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

class SkillTutorial;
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

// Where the guided practice shows its parts, and the instruction it starts with.
struct TutorialLook {
    std::string command;
    std::string finger; // the picture of both fingers
    engine::Vector2 commandAt, hintAt, hint;
    int font = 36;
    engine::Vector2 handAt, hand;   // the first step's finger, "Step-1"
    engine::Vector2 pointAt, point; // the finger at the skill
};

// The guided practice's dimming, its invisible blocker, its two labels and its two fingers under
// its own object; returns the first step's finger.
engine::GameObject* TutorialParts(SkillTutorial& tutorial, const TutorialLook& look);

} // namespace SkillSceneParts
