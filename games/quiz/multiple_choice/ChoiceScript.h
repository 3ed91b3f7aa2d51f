#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace Quiz {

class Progress;
class QuizGameManager;
class QuizGameUI;

// A choice button of a question panel: its object name is its index. It
// shows whether the tap was right, and after a wrong one marks the right option.
class ChoiceScript : public engine::MonoBehaviour {
public:
    static constexpr const char* kWrongState = "btn_wrong_anim";
    static constexpr const char* kNiceTry = "Nice try, The correct answer is";
    static constexpr const char* kNiceTryChinese = "不错的尝试, 正确答案是";

    // Set on the template; the references by the screen that makes the panel.
    engine::Color correct_color{0.3f, 0.8f, 0.4f, 1.0f};
    engine::Color wrong_color{0.9f, 0.3f, 0.3f, 1.0f};
    engine::Ref<QuizGameUI> quizGameUI;
    engine::Ref<QuizGameManager> quizGameManager;
    engine::Ref<Progress> progress;
    engine::Ref<engine::GameObject> correct; // the right-answer mark

    engine::Button* btn();
    // The text the button shows (a text choice), empty for a picture choice.
    std::string DisplayedText() const;

    void Correct();
    void Wrong(engine::GameObject* panel, const std::string& answer_index);
    void ChangeCorrectColor(engine::Image* img) const;

private:
    void MarkRight();
    void RevealRight(engine::GameObject* panel, const std::string& answer_index);

    engine::Ref<engine::Button> btn_;
};

} // namespace Quiz
