#pragma once
#include "engine/media/AnimatorController.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/ui/UiBuild.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace ShootingArrow {
class ShootingArrowManager;
}

// What the shooting gallery's scene builders share: the animator states of
// its pieces, and the enemy with the walls it bounces off and its bullets.
namespace ShootingSceneParts {

inline constexpr const char* kBullet = "ShootingArrow/Bullet";

// A picture and an interface sound of the built-in resources.
std::shared_ptr<engine::Sprite> Sprite(const std::string& path);
std::shared_ptr<engine::AudioClip> Sound(const std::string& name);

// A picture that takes no touches, and a cover of the colour over the whole parent (taking touches when `blocks`).
engine::Image* Picture(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                       const std::string& picture);
engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color colour, bool blocks);

// A trigger box of the size on the object, moved with its transform by a kinematic body when `body`.
void Trigger(engine::GameObject* object, engine::Vector2 size, bool body);

// One state of an animator: its clip's length, and the event it calls as the clip ends (none: "").
struct State {
    std::string name;
    float seconds = 0.5f;
    std::string endEvent{};
};

// An animator controller that rests in "Idle" and plays the named states when asked.
std::shared_ptr<const engine::AnimatorController> States(const std::string& name, std::initializer_list<State> states);

// The walls, the hidden enemy (its hit box, bar, animations and sounds) and the warning panel.
void BuildEnemy(engine::RectTransform* root, ShootingArrow::ShootingArrowManager& manager);

// The player's station on the bow, which the enemy's bullets aim at.
void BuildStation(engine::GameObject* bow, ShootingArrow::ShootingArrowManager& manager);

engine::GameObject* BuildBullet();

} // namespace ShootingSceneParts
