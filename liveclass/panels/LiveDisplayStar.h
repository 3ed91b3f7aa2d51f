#pragma once
#include "liveclass/control/PanelBehaviour.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class Animator;
class AudioClip;
class Text;
} // namespace engine

namespace LiveClass {

// The class's star count, celebrated at every change up or down: the pop, the sound, and a
// splash of stars with the new count a moment later.
class LiveDisplayStar : public PanelBehaviour {
public:
    static constexpr const char* kActive = "Active";
    static constexpr const char* kSplash = "Effect2D/ParticleStarSplash";
    static constexpr float kSplashDelay = 1.0f / 6.0f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> mountText;
    std::shared_ptr<engine::AudioClip> collectStar;

    void OnIncreaseStar(std::int32_t value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount();
    engine::IEnumerator Splash();
};

} // namespace LiveClass
