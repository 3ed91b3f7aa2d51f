#pragma once

namespace engine {
class Text;
}

namespace newLearningPath {

// Writes "0" into the text at once, then the wallet's jewel total once it
// answers, if the text still exists. Nothing happens without a text.
void ShowJewels(engine::Text* text);

} // namespace newLearningPath
