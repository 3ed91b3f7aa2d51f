#pragma once
#include "learning/GameModule.h"

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
} // namespace engine

// The object templates of the two stand-alone mini-games, as a scene that
// carries them builds them: the pump game (the mascot with its pump and
// pipe gauge, the caption, the next button and the reward popup with three
// rewards of ours) and the scratch game (its pieces' parent and mask piece).
namespace MiniGamesTemplate {

inline constexpr const char* kPumpTemplate = "MiniGames/PumpGame";
inline constexpr const char* kScratchTemplate = "MiniGames/ScratchGame";
inline constexpr const char* kMaskPieceTemplate = "MiniGames/MaskPiece";
inline constexpr const char* kParticleTemplate = "MiniGames/RewardParticle";
// The pump stroke: its animation fills the gauge a little into the stroke.
inline constexpr float kStrokeLength = 0.3f;
inline constexpr float kStrokeFills = 0.1f;

// The mascot's states: idle, and the stroke that "OnClick" starts from any state.
std::shared_ptr<engine::AnimatorController> PumpController();
engine::GameObject* BuildPumpGame();
engine::GameObject* BuildScratchGame();
void Register();

// The two games as the app carries them: their templates, offered by no scene
// and no game type yet.
GameModule Module();

} // namespace MiniGamesTemplate
