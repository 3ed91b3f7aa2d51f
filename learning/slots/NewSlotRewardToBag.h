#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The newer piggy bank: it pops up, and a percent card counts up to the
// child's score before the caller is told the show is over. Its sounds and
// smoke are started by the animations' key frames.
class NewSlotRewardToBag : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    static constexpr float kEndDelay = 1.0f;

    NewSlotRewardToBag();

    // Keeps the target and the end action and shows the percent card; the
    // counting waits for the card's animation (NewProgressReward::setIsInit).
    void InitSetPercent(std::int32_t percent, std::function<void()> endSlotTobag);
    // Keeps the end action and starts the piggy-bank animation.
    void InitSetGem(std::function<void()> endSlotTobag);

    // Key frames.
    void CloneFx();
    void PlaySoundPig() { PlayFx(1); }
    void PlaySoundGem() { PlayFx(2); }
    void PlaySoundPigChomp() { PlayFx(3); }
    void PlaySoundPigEat() { PlayFx(4); }
    void PlaySoundPopUpPig() { PlayFx(5); }
    void PlaySoundWhoop() { PlayFx(6); }
    void PlaySoundWhoopEnd() { PlayFx(7); }

    // Set on the template.
    engine::Ref<engine::GameObject> percentReward;
    engine::Ref<engine::Text> _results;
    float IncreasedPersecond = 60.0f;  // points a second; the template may change it
    engine::Ref<engine::Animator> newRewardPig;
    engine::ObjectTemplate smokeFx;
    std::vector<std::shared_ptr<engine::AudioClip>> fxlist;  // eight sounds

    // Run-time.
    float _resultsCount = 0.0f;
    std::int32_t percent = 0;
    bool isPercent = false;
    std::function<void()> OnEndShow;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayFx(std::ptrdiff_t entry) const;
};

// The percent card on the piggy bank's template: its animation starts the counting.
class NewProgressReward : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    NewProgressReward();

    void setIsInit();
    void StartSound();

    engine::Ref<engine::GameObject> _newRewardBag;  // carries the NewSlotRewardToBag
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> panelbg;

protected:
    void Start() override;
};

// Puffs smoke each time its object is enabled, from the built-in smoke
// template made on first use.
class PlaySmokePig : public engine::MonoBehaviour {
public:
    static constexpr const char* kSmokeTemplate = "Effect2D/NewSmokePig";

    engine::Ref<engine::ParticleSystem> fx;

protected:
    void OnEnable() override;
};
