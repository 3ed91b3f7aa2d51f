/*
 * Plays the flight of the reward pictures into the bag as coroutines that share slotList, count
 * and isBiggerBig. InitSet and InitSetGem fill the images and start one Fly per entry; the first
 * picture to settle also starts BankAnimation, and later ones find isBiggerBig already set. There
 * are two end actions: slotReward->OnEndShow follows the last reported flight, while this object's
 * own OnEndShow closes the bank sequence. The sprites and the final length of slotList must be in
 * place before StartFlight, because the flights, the reports and the bank's growth depend on that
 * length.
 */
#include "learning/slots/SlotRewardToBag.h"

#include "learning/WaitExtention.h"
#include "learning/rewards/BazierCurveScript.h"
#include "learning/slots/RewardEffects.h"
#include "learning/slots/SlotReward.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kStayingPicture = "dovo_head";
constexpr float kStayingReport = 1.0f;
constexpr std::array<float, SlotReward::kReels> kReelHide{0.1f, 0.3f, 0.4f};
constexpr float kStagger = 0.25f;
constexpr float kPopSeconds = 0.35f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kCurveDelay = 1.0f;
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkSeconds = 1.75f;
constexpr float kFlightReport = 2.0f;

constexpr float kBankShow = 0.1f;
constexpr float kBankGrowDelay = 1.85f;
constexpr float kBankGrowPerImage = 0.2f;
constexpr float kBankHide = 0.2f;
constexpr float kBankEnd = 0.8f;

engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }
engine::Vector3 Tilt(float degrees) { return {0.0f, 0.0f, degrees}; }

} // namespace

void SlotRewardToBag::InitSet(const Pictures& imgList) {
    const std::size_t shown = std::min(imgList.size(), slotList.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (slotList[i]) slotList[i]->sprite(imgList[i]);
    StartFlight();
}

void SlotRewardToBag::InitSetGem(std::int32_t gemCount, std::function<void()> endSlotTobag) {
    OnEndShow = std::move(endSlotTobag);
    // The negative case is clamped before the cast, since -1 as a size_t would be huge. With three
    // images, a count of 5 gives 3 and -1 gives 0.
    const auto gems = std::min(static_cast<std::size_t>(std::max(gemCount, 0)), slotList.size());
    // With no gem nothing flies and the bank never bursts: the show ends at once
    // rather than leaving its caller waiting.
    if (gems == 0) {
        QuorSafetyAction::SafeInvoke(OnEndShow);
        return;
    }
    for (std::size_t i = 0; i < gems; ++i)
        if (slotList[i]) slotList[i]->sprite(sprGem);
    // The surplus entries must leave the list, not just be hidden: Report waits for as many
    // flights as slotList has entries.
    while (slotList.size() > gems) {
        if (slotList.back()) engine::Object::Destroy(slotList.back()->gameObject());
        slotList.pop_back();
    }
    StartFlight();
}

void SlotRewardToBag::StartFlight() {
    if (!slotReward) slotReward = engine::Object::FindObjectOfType<SlotReward>(true);
    for (std::size_t i = 0; i < slotList.size(); ++i) StartCoroutine(Fly(i));
}

engine::IEnumerator SlotRewardToBag::Fly(std::size_t index) {
    engine::Ref<engine::Image> image = slotList[index];
    if (!image) co_return;
    const auto& picture = image->sprite();
    // This picture does not fly, but it still reports, or the count would never reach the length
    // of slotList.
    if (picture && picture->name() == kStayingPicture) {
        Report(kStayingReport);
        co_return;
    }
    engine::Color clear = image->color();
    clear.a = 0.0f;
    image->color(clear);
    if (coinPrefab) engine::Object::Instantiate(coinPrefab, image->transform());
    // Guards kReelHide, as slotList is set on the template and may be longer than the reels.
    if (index < kReelHide.size()) {
        WaitExtention::Wait(this, kReelHide[index], engine::BindTo(this, [this, index] { HideReelResult(index); }));
    }

    engine::Transform* moving = image->transform();
    // The stagger separates the flights: picture 2 waits 0.25 * 2 = 0.5 seconds, then pops for
    // 0.35.
    co_await Tweened(moving, Quor::Ttype::Scale, Uniform(0.0f), Uniform(2.0f), kPopSeconds,
                     kStagger * static_cast<float>(index), EasingType::Linear);
    // The image may be destroyed during a wait. moving is a raw pointer into it, so the Ref is
    // tested again before each further use.
    if (!image) co_return;
    QuorUI::PlayNamedSound("Correct");
    co_await Tweened(moving, Quor::Ttype::Scale, Uniform(2.0f), Uniform(1.5f), kSettleSeconds, 0.0f,
                     EasingType::Linear);
    if (!image) co_return;
    // The flag is set before the coroutine starts, so a single flight launches the smoke and the
    // bank.
    if (!isBiggerBig) {
        isBiggerBig = true;
        Smoke();
        StartCoroutine(BankAnimation());
    }
    auto* curve = image->gameObject()->GetComponent<BazierCurveScript>();
    if (!curve) curve = image->gameObject()->AddComponent<BazierCurveScript>();
    const engine::Vector3 target = bag ? bag->transform()->position() : engine::Vector3::zero();
    // Not awaited: the curve moves the picture while the shrink below runs beside it.
    curve->StartCoroutine(curve->getPos(image->gameObject(), target, kCurveDelay));
    co_await Tweened(moving, Quor::Ttype::Scale, Uniform(1.5f), Uniform(0.0f), kShrinkSeconds, kShrinkDelay, easing);
    if (!image) co_return;
    QuorUI::PlayNamedSound("Ok");
    Report(kFlightReport);
}

void SlotRewardToBag::Report(float delay) {
    // Only the report that brings count up to the list length goes on; with three images the first
    // two return here.
    if (++count != static_cast<std::int32_t>(slotList.size())) return;
    WaitExtention::Wait(this, delay, engine::BindTo(this, [this] {
                            if (slotReward) QuorSafetyAction::SafeInvoke(slotReward->OnEndShow);
                        }));
}

void SlotRewardToBag::HideReelResult(std::size_t reel) {
    if (!slotReward) return;
    const SlotReward::Reel* reels[] = {&slotReward->ListSlotLeft(), &slotReward->ListSlotMid(),
                                       &slotReward->ListSlotRight()};
    const SlotReward::Reel& images = *reels[reel];
    if (images.size() > SlotReward::kResultImage && images[SlotReward::kResultImage])
        images[SlotReward::kResultImage]->gameObject()->SetActive(false);
}

void SlotRewardToBag::Smoke() const {
    if (!smokeExplosion) return;
    const engine::Vector3 at = bagPostion ? bagPostion->position() : engine::Vector3::zero();
    engine::Object::Instantiate(smokeExplosion, at, engine::Quaternion::identity());
}

engine::IEnumerator SlotRewardToBag::BankAnimation() {
    if (!bag) co_return;
    engine::Ref<engine::Image> bank = bag;
    engine::Transform* body = bank->transform();
    // Three images give 0.2 * 3 = 0.6 seconds of growth, from about 1.85 to 2.45 after this
    // coroutine starts; the first picture's shrink, begun at the same moment, ends at about 2.25.
    const float growSeconds = kBankGrowPerImage * static_cast<float>(slotList.size());
    co_await engine::WaitForSeconds(kBankShow);
    if (!bank) co_return;
    bank->enabled(true);
    // The growth waits from the start of the animation, not from the showing.
    co_await Tweened(body, Quor::Ttype::Scale, Uniform(1.0f), Uniform(2.0f), growSeconds, kBankGrowDelay - kBankShow,
                     EasingType::Linear);
    if (!bank) co_return;
    co_await Tweened(body, Quor::Ttype::Scale, Uniform(2.0f), Uniform(1.5f), 0.15f, 0.0f, EasingType::Linear);
    if (!bank) co_return;
    // Not awaited, so the bank returns to normal size in 0.25 seconds during the 0.4 seconds of
    // tilting below.
    QuorTweenEctensions::TweenTranfrom(body, Quor::Ttype::Scale, EasingType::Linear, Uniform(1.5f), Uniform(1.0f),
                                       0.25f, 0.0f, nullptr);
    co_await Tweened(body, Quor::Ttype::LocalEulerAngles, Tilt(0.0f), Tilt(15.0f), 0.15f, 0.0f, EasingType::Linear);
    if (!bank) co_return;
    co_await Tweened(body, Quor::Ttype::LocalEulerAngles, Tilt(15.0f), Tilt(-15.0f), 0.15f, 0.0f, EasingType::Linear);
    if (!bank) co_return;
    co_await Tweened(body, Quor::Ttype::LocalEulerAngles, Tilt(-15.0f), Tilt(0.0f), 0.1f, 0.0f, EasingType::Linear);
    if (!bank) co_return;
    Smoke();
    co_await engine::WaitForSeconds(kBankHide);
    if (!bank) co_return;
    bank->enabled(false);
    co_await engine::WaitForSeconds(kBankEnd);
    // Runs even if the bank was destroyed in the last wait; only the Destroy below needs it.
    QuorSafetyAction::SafeInvoke(OnEndShow);
    if (bank) engine::Object::Destroy(bank->gameObject());
}

engine::IEnumerator SlotRewardToBag::Tweened(engine::Transform* target, Quor::Ttype type, engine::Vector3 from,
                                             engine::Vector3 to, float duration, float delay, EasingType easingType) {
    QuorTweenEctensions::TweenTranfrom(target, type, easingType, from, to, duration, delay, nullptr);
    co_await engine::WaitForSeconds(delay + duration);
}
