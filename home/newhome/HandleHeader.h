#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TopicQuiz;

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The header above the home page's cells: topic and group title, the topic's
// progress bar filling up, a button to the end of the list, the topic
// navigation button and the topic quiz.
class HandleHeader : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> fills;  // filled horizontally: the topic's progress
    engine::Ref<engine::Text> headerTxt;
    engine::Ref<engine::Button> directBtn;
    engine::Ref<engine::Button> popup_button;  // optional
    engine::Ref<TopicQuiz> topicQuiz;
    bool isPlayAnimation = false;
    float percent = 0.0f;  // the fill to reach, 0..1
    float speed = 1.0f;    // at 1 the bar fills in one second

    // Shows the current topic and group of the home data.
    void Setup();

protected:
    void Start() override;
    void Update() override;
};
