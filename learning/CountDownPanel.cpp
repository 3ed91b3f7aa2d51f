/*
 * Runs a count-down as a coroutine that shows pictures from the highest index down to 0. Each
 * number pops in and ticks halfway through its second; index 0 instead sets off the turning burst
 * and the start sound, after which the panel closes and the callback runs. The coroutine doesn't
 * wait for the scale tweens, so their durations have to fit within its pauses.
 */
#include "learning/CountDownPanel.h"

#include "learning/CharacterSoundManager.h"
#include "learning/characters/ChineseGreeting.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Popping in and settling take 0.5 + 0.15 = 0.65 s, within the 1 s a number stays. If they took
// longer, one number's tween would run into the next one's pop.
constexpr float kPopIn = 0.5f;
constexpr float kSettle = 0.15f;
constexpr float kNumberHalf = 0.5f;  // a number stays twice this, the tick in the middle
constexpr float kBeforeBurst = 0.2f;
constexpr float kBurstGrow = 0.25f;
constexpr float kBeforeStartSound = 0.3f;
constexpr float kAfterStartSound = 0.85f;
constexpr float kBurstDegreesPerFrame = 2.0f;

} // namespace

void CountDownPanel::StartCountDown(CountSFX type, std::function<void()> callback) {
    if (countdownPanel) countdownPanel->SetActive(true);
    if (countdownEffectRect) countdownEffectRect->localScale({0.0f, 0.0f, 0.0f});
    ShowBurst(false);
    // The number of steps comes from countdownImg even when the Chinese pictures are shown. Four
    // pictures run as 3, 2, 1, 0; an empty list starts at -1, so the loop is skipped and the
    // callback still runs.
    StartCoroutine(Counting(static_cast<int>(countdownImg.size()) - 1, type, std::move(callback)));
}

engine::IEnumerator CountDownPanel::Counting(int first, CountSFX type, std::function<void()> callback) {
    for (int i = first; i >= 0; --i) {
        if (countdownNumberRect) countdownNumberRect->localScale({0.0f, 0.0f, 0.0f});
        const auto& images = ImageSet();
        // If the chosen set is shorter than countdownImg, the steps beyond its end keep the sprite
        // already showing.
        if (countdownNumberImage && i < static_cast<int>(images.size())) countdownNumberImage->sprite(images[i]);
        Pop();
        if (i > 0) {
            co_await engine::WaitForSeconds(kNumberHalf);
            // The ticks use the Normal name whatever the type; only the start sound follows it.
            PlayNamed("countdown" + engine::EnumName(CountSFX::Normal));
            co_await engine::WaitForSeconds(kNumberHalf);
            continue;
        }
        // The last step lasts 0.2 + 0.3 + 0.85 = 1.35 s, so four pictures take 4.35 s in all. The
        // burst grows for 0.25 s, ending before the start sound at 0.3 s.
        co_await engine::WaitForSeconds(kBeforeBurst);
        ShowBurst(true);
        if (countdownEffectRect)
            QuorTweenEctensions::TweenTranfrom(countdownEffectRect.get(), Quor::Ttype::Scale, EasingType::EaseInQuad,
                                               {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, kBurstGrow, 0.0f, nullptr);
        co_await engine::WaitForSeconds(kBeforeStartSound);
        PlayNamed("start" + engine::EnumName(type));
        co_await engine::WaitForSeconds(kAfterStartSound);
    }
    // Closing comes before the callback, so a callback that starts another count doesn't have its
    // panel hidden again.
    if (countdownPanel) countdownPanel->SetActive(false);
    ShowBurst(false);
    QuorSafetyAction::SafeInvoke(callback);
}

const std::vector<std::shared_ptr<engine::Sprite>>& CountDownPanel::ImageSet() const {
    return ChineseGreeting::Applies() ? countdownImgChinese : countdownImg;
}

void CountDownPanel::Pop() {
    if (!countdownNumberRect) return;
    engine::Ref<engine::RectTransform> rect = countdownNumberRect;
    const engine::Vector3 overshoot{popoutSize.x, popoutSize.y, 1.0f};
    QuorTweenEctensions::TweenTranfrom(rect.get(), Quor::Ttype::Scale, EasingType::EaseInQuad, {0.0f, 0.0f, 0.0f},
                                       overshoot, kPopIn, 0.0f, [rect, overshoot] {
                                           // The rect may be destroyed during the pop, so the
                                           // captured reference is tested again before settling.
                                           // The overshoot is captured by value, which makes both
                                           // tweens meet at the same scale.
                                           if (rect)
                                               QuorTweenEctensions::TweenTranfrom(
                                                   rect.get(), Quor::Ttype::Scale, EasingType::EaseOutQuad,
                                                   overshoot, {1.0f, 1.0f, 1.0f}, kSettle, 0.0f, nullptr);
                                       });
}

void CountDownPanel::PlayNamed(const std::string& name) {
    // A missing manager, clip or player only drops the sound; the count keeps its timing.
    if (!sfx_CharacterSoundManager) return;
    auto clip = sfx_CharacterSoundManager->SearchSound(name);
    SoundManager* sound = SoundManager::Instance();
    if (clip && sound) sound->PlaySound(clip);
}

void CountDownPanel::ShowBurst(bool shown) {
    if (countdownEffectImage) countdownEffectImage->gameObject()->SetActive(shown);
}

void CountDownPanel::Update() {
    if (!countdownEffectImage || !countdownEffectRect || !countdownEffectImage->gameObject()->activeInHierarchy())
        return;
    // The step is per frame, so the speed follows the frame rate: at 60 frames a second, a full
    // turn takes 3 s.
    countdownEffectRect->Rotate(0.0f, 0.0f, -kBurstDegreesPerFrame);
}
