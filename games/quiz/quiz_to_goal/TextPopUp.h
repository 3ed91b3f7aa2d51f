#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Animator;
class Text;
} // namespace engine

// The caption under the question panel that praises a right answer or asks to
// try again, flashing between its two colours for a second.
class TextPopUp : public engine::MonoBehaviour {
public:
    static constexpr float kFlashSeconds = 1.0f;

    engine::Ref<engine::Animator> text_anim; // set in the scene
    engine::Ref<engine::Text> m_text;        // set in the scene
    engine::Color color_1{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color color_2{0.0f, 1.0f, 0.0f, 1.0f};
    float speed = 1.0f;
    float speed_temp = 0.0f;

    void Correct();
    void TryAgain();
    void SetText(const std::string& word);
    void PopUp();
    void SetSpeed() { speed_temp = 0.0f; }

protected:
    void Update() override;

private:
    // Shows the text, flashing, and plays the named sound.
    void Flash(const std::string& text, const char* sound);
};
