#pragma once

namespace engine {
class Transform;
}
class SpeechLabResultWord;

// The parts of the dictionary speaking game's screen that the speech lab provides, built
// under the screen's canvas by the game's scene.
namespace SpeakingScreens {

// The slide positions of the screen's panels (ControlAnimationPanel): in from the right,
// the middle, middle-left and middle-right.
void MakeSlideMarkers(engine::Transform* canvas);
// The result of one spoken word, hidden until its Setup.
SpeechLabResultWord* MakeResultWord(engine::Transform* canvas);

} // namespace SpeakingScreens
