#pragma once

namespace engine {
class Transform;
}

namespace DicSpeaking {
class DicVovodeGame;
}

// The speech lab's small screens over the speaking game: its music, the suggestion-video
// popup, the camera view beside the word, the speaking-category list (opened from the picker)
// and the finished-deck panel with its button at the end of a list.
namespace SpeakingSmallScreens {

void Build(engine::Transform* canvas, engine::Transform* mainPanel, engine::Transform* gamePlay,
           DicSpeaking::DicVovodeGame& game);

} // namespace SpeakingSmallScreens
