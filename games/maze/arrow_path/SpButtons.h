#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace ArrowPath {

// The pressed look of the arrow buttons, Start and Reset: a pressed arrow
// takes no touches, greys and sinks until the move answers.
class SpButtonManager : public engine::MonoBehaviour {
public:
    static constexpr float kPressedGrey = 0.48f;
    static constexpr float kResetBack = 0.3f;

    engine::Ref<engine::Button> button; // the last pressed arrow
    engine::Ref<engine::Image> buttonArrow;
    engine::Vector2 currentPositionArrow;
    engine::Vector2 previousPositionArrow;
    engine::Ref<engine::Button> startButton; // set in the scene
    engine::Ref<engine::Text> startButtonText;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Text> resetButtonText;

    void SetButtonArrow(engine::Button* btn, engine::Image* btnArrow, const engine::RectTransform& previousArrow,
                        const engine::RectTransform& currentArrow);
    void ResetButtonArrow();
    void SetStartButton();
    void ResetStartButton();
    void SetResetButton();
    // Reset takes touches again 0.3 s later.
    void ResetButton();
};

// On an arrow button: its press sinks the arrow picture from `beforeArrow` to `afterArrow`.
class ButtonClickAnim : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> btnArrow;
    engine::Ref<engine::RectTransform> beforeArrow;
    engine::Ref<engine::RectTransform> afterArrow;
    engine::Ref<SpButtonManager> btnM;

    void SetBtn();
};

// On Start and on Reset: a press clicks and disables the button.
class ButtonStart : public engine::MonoBehaviour {
public:
    engine::Ref<SpButtonManager> btnM;

    void SetBtn();
};

class ResetButton : public engine::MonoBehaviour {
public:
    engine::Ref<SpButtonManager> btnM;

    void SetBtn();
};

} // namespace ArrowPath
