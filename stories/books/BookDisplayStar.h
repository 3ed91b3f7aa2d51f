#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class Animator;
class AudioClip;
class Text;
class Transform;
} // namespace engine

namespace ESL {

class BookController;

// The stars of this visit of the library. Every change, up or down, plays the
// display's "Active" state and its sound, shows the new count and, a moment
// later, a splash of stars over the jewel panel.
class BookDisplayStar : public engine::MonoBehaviour {
public:
    static constexpr const char* kActive = "Active";
    static constexpr const char* kSplash = "Effect2D/ParticleStarSplash";
    static constexpr float kSplashDelay = 1.0f / 6.0f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> mountText;
    std::shared_ptr<engine::AudioClip> collectStar;
    engine::Ref<engine::Transform> jewelPanel;
    engine::Ref<BookController> bc;

    void OnIncreaseStar(std::int32_t value);
    void RefreshStar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::IEnumerator Splash();

    engine::ListenerId listening_ = 0;
};

} // namespace ESL
