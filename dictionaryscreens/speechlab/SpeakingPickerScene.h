#pragma once

namespace engine {
class Transform;
}

namespace DicSpeaking {
class DicVovodeGame;
}

// The picker and the small popups of the speaking game's screen, built by the game's scene.
namespace SpeakingPickerScene {

// The picker on the main panel (cards, search, mode and level buttons, random-word row, level
// chooser and level panel) and the phoneme popup over the canvas, handed to the game.
void Build(DicSpeaking::DicVovodeGame& game, engine::Transform* mainPanel, engine::Transform* canvas);

} // namespace SpeakingPickerScene
