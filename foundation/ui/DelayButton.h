#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
} // namespace engine

// Refuses repeated taps: a click makes the button on the same object
// non-interactable for `delay` seconds of scaled time.
class DelayButton : public engine::MonoBehaviour {
public:
    float delay = 2.0f;

    // The button on the same object, looked up on first use.
    engine::Button* Btn();
    void Delay();
    void EnabledButton();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // A pending re-enable is dropped; enabling again makes the button interactable at once.
    void OnDisable() override;

private:
    engine::Ref<engine::Button> btn;
};
