#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Transform;
} // namespace engine
class ActivityBehaviour;

// The scene of a card game that has a scene of its own: a 1280 x 720 canvas
// scaled to the screen, with the layer the game's template is created in ("GameLayer"), the subtitle
// line, the home skip button and the activity object ("Activity": the
// ActivityManager and the scene's wrapper component).
namespace CardGameScene {

inline constexpr float kWidth = 1280.0f;
inline constexpr float kHeight = 720.0f;

void Build(const std::function<ActivityBehaviour*(engine::GameObject&)>& addWrapper);

template <typename Wrapper>
void Build() {
    Build([](engine::GameObject& activity) -> ActivityBehaviour* { return activity.AddComponent<Wrapper>(); });
}

// The subtitle line along the bottom of a 1280 x 720 canvas ("SubtitleCanvas" with the scene's
// SubTitleManager), for the scenes of games that build their own canvas.
void BuildSubtitles(engine::Transform* canvas);

// The last part of a template's name: the name its copies carry before "(Clone)".
std::string CopyName(const std::string& templateName);

// A built-in picture of one colour, for the games' default faces and backgrounds.
std::shared_ptr<engine::Sprite> PlainSprite(engine::Color colour);

} // namespace CardGameScene
