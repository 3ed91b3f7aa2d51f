#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace CookingGame {

// The kitchen's guide fingers: the hint at the start of each recipe, the
// finger that shows a drag from the table to the microwave, and the hints to
// press the cook button and to serve the dish.
class Tutorial : public engine::MonoBehaviour {
public:
    static constexpr float kHintSeconds = 3.0f;
    static constexpr float kBeforeGlide = 0.5f;
    static constexpr float kGlideSeconds = 1.0f;
    static constexpr float kAfterGlide = 0.5f;
    static constexpr engine::Vector2 kRest{-80.0f, 200.0f};

    engine::Ref<engine::GameObject> finger0;
    engine::Ref<engine::RectTransform> finger1;
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::GameObject> finger2;
    engine::Ref<engine::GameObject> finger3;

    // The start hint, shown for three seconds.
    void Step0();
    // The drag shown (with `start`), or stopped and put back at rest.
    void Step1(bool start);
    void Step2(bool start);
    void Step3(bool start);

private:
    engine::IEnumerator Hint();
    engine::IEnumerator Glide();
    void Rest();

    std::optional<engine::Coroutine> glide_;
};

} // namespace CookingGame
