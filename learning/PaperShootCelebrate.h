#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/ParticleSystem.h"

#include <functional>
#include <memory>
#include <vector>

// A confetti panel: plays its particle systems and reports the end once its
// clip's length has passed (the clip only measures the show; it is not played).
class PaperShootCelebrate : public engine::MonoBehaviour {
public:
    // The template "Popups/PaperShootCelebratePanel" followed by variant (1 to
    // 3); variant 0 is the plain panel, without a number.
    static engine::ObjectTemplate Template(int variant);

    // `callback` (may be empty) runs after the clip's length of game time.
    void Show(std::function<void()> callback);

    bool playOnAwake = false;
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    std::shared_ptr<engine::AudioClip> clip;
    float volum = 1.0f;

protected:
    void Start() override;

private:
    engine::IEnumerator WaitThenCall(float seconds, std::function<void()> callback);
};
