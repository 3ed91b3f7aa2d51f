/*
 * Counts a gem total up on screen, paced by key frames of the card's animation. InitSetGem stores
 * the numbers, credits the gain and enables the animator; a later key frame raises
 * IsAnimtionTextFinish, which lets Update move the counter. Another key frame starts
 * EndRewardSlot, which runs the stored end action, so InitSetGem has to come before both.
 */
#include "learning/slots/EmojiResult.h"

#include "learning/DailyLessonDataManager.h"
#include "learning/slots/RewardEffects.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <string>

namespace {

// PlayBgEmoji plays its sound for nine draws in ten.
constexpr int kBgDrawFrom = 1;
constexpr int kBgDrawTo = 100;
constexpr int kBgBelow = 90;

void Show(engine::Text* text, float value) {
    if (text) text->text(std::to_string(static_cast<std::int32_t>(value)));
}

} // namespace

EmojiResult::EmojiResult() {
    // These strings are the names the animation's key frames call, so their spelling must stay in
    // step with the animation.
    RegisterAnimationEvent("SetIsAnimtionTextFinish", [this] { SetIsAnimtionTextFinish(); });
    RegisterAnimationEvent("TranformToCorner", [this] { TranformToCorner(); });
    RegisterAnimationEvent("SetParticle", [this] { SetParticle(); });
    RegisterAnimationEvent("PlayBgEmoji", [this] { PlayBgEmoji(); });
    RegisterAnimationEvent("PlaySfxEmoji", [this] { PlaySfxEmoji(); });
    RegisterAnimationEvent("PlaySoundText", [this] { PlaySoundText(); });
    RegisterAnimationEvent("PlaySoundTextScoreUp", [this] { PlaySoundTextScoreUp(); });
    RegisterAnimationEvent("TestGem", [this] { TestGem(); });
    RegisterAnimationEvent("EndRewardSlot", [this] { StartCoroutine(EndRewardSlot()); });
}

void EmojiResult::Start() {
    if (engine::Camera* camera = RewardEffects::UseEffectCamera(*this))
        camera->cullingMask(engine::LayerMask::GetMask({"Default", "UI"}));
}

void EmojiResult::InitSetGem(std::int32_t increaseGem, std::int32_t current, std::function<void()> endSlotTobag) {
    OnEndShow = std::move(endSlotTobag);
    currentGem = static_cast<float>(current);
    addGem = static_cast<float>(increaseGem);
    resultGem = static_cast<float>(current + increaseGem);
    Show(emojiText.get(), currentGem);
    // The whole gain is credited here, before any counting, so the counter below is display only
    // and an interrupted animation loses no gems.
    DailyLessonDataManager::Instance()->AddGem(increaseGem);
    if (emojiAnim) emojiAnim->enabled(true);
}

void EmojiResult::Update() {
    if (!IsAnimtionTextFinish) return;
    if (currentGem < resultGem) {
        // The step is addGem times the frame time, so any gain takes about one second. From 40
        // with a gain of 10 and frames of 0.25 s, currentGem goes 42.5, 45, 47.5, 50 and the text
        // shows 42, 45, 47, 50.
        currentGem += addGem * engine::Time::deltaTime();
        // The last step may overshoot; the counter stops at the new total.
        Show(emojiText.get(), std::min(currentGem, resultGem));
        return;
    }
    // Reached on the first frame after the total is met, or at once for a gain of 0; the flag
    // keeps the sound to one play.
    if (!isPlaySfxScoreUp) {
        isPlaySfxScoreUp = true;
        QuorUI::PlayNamedSound("Ok");
    }
    IsAnimtionTextFinish = false;
}

void EmojiResult::TranformToCorner() {
    if (!emojiObject || !corner) return;
    engine::Transform* moving = emojiObject->transform();
    // Both end points are read when the key frame fires.
    QuorTweenEctensions::TweenTranfrom(moving, Quor::Ttype::Position, EasingType::Linear, moving->position(),
                                       corner->position(), kCornerSeconds, 0.0f, nullptr);
}

void EmojiResult::SetParticle() {
    if (particleEmoji) particleEmoji->SetActive(true);
}

void EmojiResult::PlayBgEmoji() {
    if (engine::Random::Range(kBgDrawFrom, kBgDrawTo) < kBgBelow) RewardEffects::PlayEntry(sfxList, 0);
}

void EmojiResult::PlaySfxEmoji() { RewardEffects::PlayEntry(sfxList, 1); }
void EmojiResult::PlaySoundText() { RewardEffects::PlayEntry(sfxList, 2); }
void EmojiResult::PlaySoundTextScoreUp() { QuorUI::PlayNamedSound("Ok"); }

void EmojiResult::TestGem() {
    if (emojiAnim) emojiAnim->enabled(true);
}

engine::IEnumerator EmojiResult::EndRewardSlot() {
    co_await engine::WaitForSeconds(kEndDelay);
    QuorSafetyAction::SafeInvoke(OnEndShow);
}
