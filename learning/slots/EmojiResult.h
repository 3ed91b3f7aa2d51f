#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// An emoji result card: it shows the child's gems, credits the new ones and
// counts up to the new total in about a second, then moves to its corner. Its
// steps are the card animation's key frames.
class EmojiResult : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    static constexpr float kCornerSeconds = 1.0f;
    static constexpr float kEndDelay = 0.5f;

    EmojiResult();

    // Shows `currentGem`, credits `increaseGem` jewels and starts the card's animation.
    void InitSetGem(std::int32_t increaseGem, std::int32_t currentGem, std::function<void()> endSlotTobag);

    // Key frames.
    void SetIsAnimtionTextFinish() { IsAnimtionTextFinish = true; }
    void TranformToCorner();
    void SetParticle();
    void PlayBgEmoji();
    void PlaySfxEmoji();
    void PlaySoundText();
    void PlaySoundTextScoreUp();
    void TestGem();
    engine::IEnumerator EndRewardSlot();

    // Set on the template.
    engine::Ref<engine::Animator> emojiAnim;
    engine::Ref<engine::GameObject> emojiObject;
    engine::Ref<engine::Transform> corner;
    engine::Ref<engine::Text> emojiText;
    engine::Ref<engine::GameObject> particleEmoji;
    std::vector<std::shared_ptr<engine::AudioClip>> sfxList;  // three sounds

    // Run-time.
    float currentGem = 0.0f;
    float addGem = 0.0f;
    float resultGem = 0.0f;
    bool IsAnimtionTextFinish = false;  // the counting runs
    bool isPlaySfxScoreUp = false;
    std::function<void()> OnEndShow;

protected:
    void Start() override;
    void Update() override;
};
