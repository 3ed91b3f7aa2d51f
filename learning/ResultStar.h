#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The older one-to-three star animation of the talking-message screen. It
// calls back 3 s after Show and destroys its own object.
class ResultStar : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    ResultStar();

    // 3 from 0.9, 2 from 0.5, else 1: never no star.
    static std::int32_t GetStarCount(float percent);

    void Show(float percent, std::function<void()> callback);
    // Key frame of the animation, called by name through the animator on the
    // panel's object.
    void OnStarRun();

    engine::Ref<engine::Animator> _animator;  // triggers "star1", "star2", "star3"
    std::vector<engine::Ref<engine::GameObject>> _textObjects;  // one per star count
    std::shared_ptr<engine::AudioClip> _starClip;
    std::shared_ptr<engine::AudioClip> _congratClip;
    std::vector<std::shared_ptr<engine::AudioClip>> _cheerUpClips;  // for two and for three stars
    bool debugMode = false;

protected:
    void Start() override;

private:
    engine::IEnumerator Finish();

    std::function<void()> _callback;
};
