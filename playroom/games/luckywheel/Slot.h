#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
} // namespace engine

// One segment of the wheel: the word it carries (empty without one), the image showing the
// word's picture, and the question asked when the wheel stops on it.
class Slot : public engine::MonoBehaviour {
public:
    std::string slotName;
    engine::Ref<engine::Image> image;
    std::string question;
    std::string answerType;       // "Speak" or "YesOrNo"
    bool answerIsCorrect = false; // a yes/no question: whether Yes is right
};
