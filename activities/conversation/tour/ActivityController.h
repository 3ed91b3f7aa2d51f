#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Taps on the town: a press and a release on the same object within
// CLICK_DURATION seconds is a click on its ActivityObject.
class ActivityController : public engine::MonoBehaviour {
public:
    static constexpr float CLICK_DURATION = 0.1f;

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> _pressed;
    float _pressTime = 0.0f;
};
