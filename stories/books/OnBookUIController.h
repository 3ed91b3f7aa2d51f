#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace ESL {

// The reader's button bar: it pops in (every button scaled from 0 to 1 in
// kPopSeconds, quartic ease-out) and out, and makes the next button blink.
class OnBookUIController : public engine::MonoBehaviour {
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr const char* kBlink = "Blink";

    engine::Ref<engine::Animator> nextAnimation;
    std::vector<engine::Ref<engine::Transform>> buttons;

    void TweenButton();
    void Hide();
    void NextBlink();
    bool IsBlinking() const;

protected:
    void Update() override;

private:
    float popped_ = -1.0f; // seconds into the pop, below 0 when none runs
};

} // namespace ESL
