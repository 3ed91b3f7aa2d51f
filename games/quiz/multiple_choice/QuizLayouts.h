#pragma once
#include "games/quiz/multiple_choice/ChoiceScript.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Quiz {

// The choice buttons of each choice layout: a question offers at least as many choices.
inline constexpr std::size_t kChoiceOptions = 3;

// The parts of a question panel that the screen fills; each layout's
// template carries the layout's own component and sets the parts it has.
class QuizLayout : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> repeatBtn;
    engine::Ref<engine::Text> question_text;
    engine::Ref<engine::Image> question_image;
    std::vector<engine::Ref<ChoiceScript>> choice_option;
    std::vector<engine::Ref<engine::Image>> img; // a picture choice's picture, one per option
};

class SetDataTypeA : public QuizLayout {}; // ImageText: question text and picture, text choices
class SetDataTypeB : public QuizLayout {}; // ImageImage: question text and picture, picture choices
class SetDataTypeC : public QuizLayout {}; // TextImage: question text, picture choices
class SetDataTypeD : public QuizLayout {}; // Stt: question text and picture, a spoken answer

} // namespace Quiz
