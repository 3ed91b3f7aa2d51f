#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

// Each time its object is enabled the graphic on it turns transparent, and
// after `delay` seconds of game time fades in over 0.1 s.
class GradiendAlpha : public engine::MonoBehaviour {
public:
    static constexpr float kFadeDuration = 0.1f;

    float delay = 0.5f;
    engine::Coroutine routine;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::IEnumerator FadeIn();
};
