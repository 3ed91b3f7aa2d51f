#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Quor::Core::Component {
class ScrollRectStep;
}

// Sounds of a stepped scroll view: "Swipe" when a drag begins (with swipe set).
class SetSoundScrolling : public engine::MonoBehaviour {
public:
    bool swipe = false;  // set in the scene
    engine::Ref<Quor::Core::Component::ScrollRectStep> scrollRectStep;

    void SetStep(std::int32_t step);
    // Bound to the next-step event; plays nothing.
    void SoundEffect() {}

protected:
    void Awake() override;
    void Start() override;
};
