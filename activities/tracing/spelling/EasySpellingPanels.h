#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace MixAndMatch {
class EasySpellingGameUIController;
}

namespace PhonicSpellingScene {

// The easy spelling game's buttons and panels over the game under root: the
// start panel with its text and start button, the settings button with its
// panel and the object-mode switch, the object-input panel and the popup with
// its next button, each button wired to the game's UI.
void BuildPanels(engine::Transform* root, MixAndMatch::EasySpellingGameUIController& ui);

} // namespace PhonicSpellingScene
