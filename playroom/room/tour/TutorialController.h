#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

class Tutorial;

namespace Zerezore3V {

// An animation the characters play for a step: its name (empty for none) and its blend.
struct AnimationData {
    std::string key;
    float blend = 0.0f;
};

// One scripted step: what the selected character says, the animation, the wait before the
// step acts, the overlay's colour, whether it goes on by itself once the line is said, and the
// button that must be pressed to go on.
struct TutorialData {
    std::string aiMessage;
    AnimationData animation;
    float delay = 0.0f;
    engine::Color overlayColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool autoNext = false;
    engine::Ref<engine::Button> button;
};

// Drives a list of scripted steps over the step-by-step tutorial of a playroom scene; closing
// or skipping it records that the playroom tutorial was seen.
class TutorialController : public Singleton<TutorialController> {
public:
    engine::Ref<engine::Image> overlayImage;
    engine::Ref<Tutorial> tutorial;
    std::vector<TutorialData> steps;
    engine::Ref<engine::Button> skipButton;
    engine::Event<const AnimationData&> OnTutorialAction;
    engine::Event<> OnTutorialClosed;

protected:
    void Awake() override;

private:
    engine::IEnumerator ProcessStep(std::int32_t step, std::int32_t count);
    void Close();

    bool speaking = false;
};

} // namespace Zerezore3V
