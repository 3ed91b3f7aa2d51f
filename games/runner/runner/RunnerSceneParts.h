#pragma once
#include "foundation/ui/UiBuild.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class CollectItemPanel;
class SoundControl;

namespace engine {
class AudioClip;
class BoxCollider2D;
class FeedbackPlayer;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace RunningGame {
class RunnerBase;
class RunnerBody;
} // namespace RunningGame

// The pieces both runner scenes are built of: the world (camera, scenery, ground, theme
// atlases, mascots and music), the runner's body, the play panel with its word strip and the
// collected-items panel. The two scenes lay these out alike.
namespace RunnerSceneParts {

inline constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
inline constexpr engine::Vector3 kRunnerAt{-5.0f, -2.5f, 0.0f};
inline constexpr engine::Vector2 kRunnerBox{1.0f, 1.5f};
inline constexpr engine::Vector3 kGroundAt{0.0f, -4.0f, 0.0f};
inline constexpr engine::Vector2 kGroundBox{40.0f, 1.5f};
// Things on the course scroll 5 units a second at speed 1.
inline constexpr float kCourseSpeed = 50.0f;
inline constexpr engine::Vector2 kSkip{120.0f, 80.0f};
inline constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};
inline constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr engine::Color kBoard{0.98f, 0.95f, 0.85f, 1.0f};

// A built-in picture of the runners' scenes by its file's name, drawn `width` world units wide
// (its height as its proportions give), named after its file; null, with a line in the log,
// where there is none.
std::shared_ptr<engine::Sprite> Picture(const std::string& file, float width);
// The same under another name (an atlas finds its sprites by name).
std::shared_ptr<engine::Sprite> Picture(const std::string& name, const std::string& file, float width);
// A built-in sound effect by its name.
std::shared_ptr<engine::AudioClip> Sound(const char* name);
engine::GameObject* Thing(const std::string& name, const char* tag, engine::Transform* parent, engine::Vector3 at);
engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vector2 size, bool trigger);
engine::SpriteRenderer* Drawn(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite);
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, bool loop);
engine::FeedbackPlayer* Feedback(const std::string& name, engine::Transform* parent, std::vector<std::string> effects);
engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color colour, bool blocks);

// The mascots' templates, one a character.
void RegisterMascots();
// The camera, the scenery strips and the ground with its collider, dressed later by the
// manager's theme; the theme atlases, the mascot templates, the music and the manager's sounds.
void BuildWorld(RunningGame::RunnerBase& manager);
// The runner at its place, hidden: a body that falls, its box, an audio source and the
// one-way platforms' drop.
engine::GameObject* RunnerObject();
// What both runners' bodies wear on the runner: the feet, the jump, damage, pick-up and speed
// effects, the four feedbacks and the body's sounds.
void DressBody(RunningGame::RunnerBody& body);
// The play panel (hidden) with the word strip and the Play button.
void BuildPlayPanel(engine::RectTransform* root, RunningGame::RunnerBase& manager);
// The runners' named sounds on the object.
SoundControl* AddSounds(engine::GameObject* object);
// The collected-items panel (hidden).
CollectItemPanel* BuildCollectedPanel(engine::RectTransform* root, const QuorUI::RectLayout& layout);

} // namespace RunnerSceneParts
