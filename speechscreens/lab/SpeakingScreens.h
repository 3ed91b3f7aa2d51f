#pragma once

namespace engine {
class Transform;
}
class SpeechLabResultWord;
namespace SpeechLeb {
class SpeechLebResultPanel;
}

// The parts of the dictionary speaking game's screen that the speech lab provides, built
// under the screen's canvas by the game's scene.
namespace SpeakingScreens {

// The lab's ground filling the canvas, under the panels built after it (the speech lab's own
// scene stands on it too).
void MakeGround(engine::Transform* canvas);
// The slide positions of the screen's panels (ControlAnimationPanel): in from the right,
// the middle, middle-left and middle-right.
void MakeSlideMarkers(engine::Transform* canvas);
// The result of one spoken word, hidden until its Setup.
SpeechLabResultWord* MakeResultWord(engine::Transform* canvas);
// The popup at the end of a set, hidden until its SetupResultPopup.
SpeechLeb::SpeechLebResultPanel* MakeResultPopup(engine::Transform* canvas);

} // namespace SpeakingScreens
