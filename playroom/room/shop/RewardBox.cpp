/*
 * Runs one reward box from its opening to its removal. InitRewardBox fills in the item and sets
 * the animator going; from then on the animator's clips call back, by event name, into the methods
 * the constructor registers. PushToInventory ends the time in which a skip is accepted and starts
 * Bag, the coroutine that bounces the bag, restores the music and destroys the object. A double
 * tap switches the animator to a shorter clip, which leads to the same PushToInventory.
 */
#include "playroom/room/shop/RewardBox.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/rewards/BazierCurveScript.h"
#include "playroom/room/PlayRoomSoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace PlayRoom {
namespace {

// Bag's waits add up to 0.5 + 0.4 + 0.15 + 0.15 + 0.15 = 1.35 s, just over the 1.25 s in which the
// item shrinks (kFlightSeconds), so the bag is still showing when the item has gone. Keep the two
// in step when changing either.
constexpr float kBagGrowDelay = 0.5f;
constexpr float kBagGrowSeconds = 0.4f;
constexpr float kBagGrownScale = 1.5f;
constexpr float kBagShrinkSeconds = 0.15f;
constexpr float kBagTilt = 15.0f;
constexpr float kBagTiltSeconds = 0.15f;
constexpr float kBagBackSeconds = 0.1f;
constexpr float kBoxLeavesAfter = 1.0f;

engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

void LowerMusic(bool lower) {
    PlayRoomSoundManager* music = PlayRoomSoundManager::Instance();
    if (!music) return;
    if (lower) music->BGMLowerVolume();
    else music->BGMNormalVolume();
}

} // namespace

RewardBox::RewardBox() {
    // These names must equal the functionName strings of the template's clips letter for letter.
    // An animation event brings no callback, so CreatePartical gets an empty one.
    RegisterAnimationEvent("PushToInventory", [this] { PushToInventory(); });
    RegisterAnimationEvent("SwitchSortLayer", [this] { SwitchSortLayer(); });
    RegisterAnimationEvent("ParticalBound", [this] { ParticalBound(); });
    RegisterAnimationEvent("ParticalPopOut", [this] { ParticalPopOut(); });
    RegisterAnimationEvent("CreatePartical", [this] { CreatePartical({}); });
}

void RewardBox::InitRewardBox(std::shared_ptr<engine::Sprite> sprite, std::int32_t amount) {
    if (countText1) countText1->text("x " + std::to_string(amount));
    if (SkipBtn) {
        // Clearing first keeps a second InitRewardBox from leaving two listeners, which would
        // count one press twice and take it for a double tap.
        SkipBtn->onClick().RemoveAllListeners();
        SkipBtn->onClick().AddListener(this, [this] { OnClickSkip(); });
    }
    PlaySFX(BoxSoundType::rewardbox);
    LowerMusic(true);
    isCanSkip = true;
    if (sprite)
        for (const engine::Ref<engine::Image>& image : itemImgAni) {
            if (!image) continue;
            image->sprite(sprite);
            image->preserveAspect(true);
        }
    // Set last, once the count, the listener and the picture are in place; it takes the animator
    // from Idle to Open.
    if (animator) animator->SetTrigger("Start");
}

void RewardBox::OnClickSkip() {
    const float now = engine::Time::time();
    ++clicked;
    engine::Debug::Log("clicked: " + std::to_string(clicked));
    // The first press fixes the start time. With clickdelay at 1, presses at 10.0 and 10.6 s make
    // a pair; with presses at 10.0 and 11.5 s the second clears the count and the next one starts
    // afresh.
    if (clicked == 1) clicktime = now;
    if (clicked > 1 && now - clicktime < clickdelay) {
        clicked = 0;
        clicktime = 0.0f;
        engine::Debug::Log("Double Click: " + gameObject()->name());
        // The count is already back at 0 here, so a pair is used up even while skipping is off.
        if (!isCanSkip) return;
        isCanSkip = false;
        SkipAnim();
        PlaySFX(BoxSoundType::rewardboxskip);
        return;
    }
    if (clicked > 2 || now - clicktime > 1.0f) clicked = 0;
}

void RewardBox::ActiveCanSkip(bool value) {
    isCanSkip = value;
    engine::Debug::Log(std::string("ActiveCanSkip: ") + (value ? "True" : "False"));
}

void RewardBox::PlaySFX(BoxSoundType type) {
    SoundManager& sounds = SoundManager::Current();
    sounds.StopAllSound();
    if (!boxSound) return;
    // The enum's name is the lookup key, so boxSound needs entries named "rewardbox" and
    // "rewardboxskip". A missing one is logged and the opening goes on without it.
    const std::string key = engine::EnumName(type);
    try {
        sounds.PlaySound(boxSound->GetSound(key));
    } catch (const std::out_of_range&) {
        engine::Debug::LogWarning("The reward box has no sound " + key);
    }
}

void RewardBox::PushToInventory() {
    // A skip accepted after this point would play the Skipped clip and send the item off a second
    // time.
    isCanSkip = false;
    if (itemObj) {
        const engine::Vector3 bag = inventoryBox ? inventoryBox->transform()->position() : engine::Vector3::zero();
        auto* curve = itemObj->GetComponent<BazierCurveScript>();
        if (!curve) curve = itemObj->AddComponent<BazierCurveScript>();
        curve->StartCoroutine(curve->getPos(itemObj.get(), bag, 0.0f));
        QuorTweenEctensions::TweenTranfrom(itemObj->transform(), Quor::Ttype::Scale, easingSize,
                                           itemObj->transform()->localScale(), Uniform(0.0f), kFlightSeconds, 0.0f,
                                           nullptr);
    }
    StartCoroutine(Bag());
}

// The tween runs by itself; waiting for the same number of seconds makes the turns follow one
// another. inventoryBox must be set, which Bag checks before it calls this.
engine::IEnumerator RewardBox::TurnBag(float from, float to, float seconds) {
    QuorTweenEctensions::TweenTranfrom(inventoryBox->transform(), Quor::Ttype::LocalEulerAngles, EasingType::Linear,
                                       {0.0f, 0.0f, from}, {0.0f, 0.0f, to}, seconds, 0.0f, nullptr);
    co_await engine::WaitForSeconds(seconds);
}

engine::IEnumerator RewardBox::Bag() {
    co_yield nullptr;
    CreatePartical({});
    if (!inventoryBox) co_return;
    engine::Transform* bag = inventoryBox->transform();
    inventoryBox->enabled(true);
    QuorTweenEctensions::TweenTranfrom(bag, Quor::Ttype::Scale, EasingType::Linear, Uniform(1.0f),
                                       Uniform(kBagGrownScale), kBagGrowSeconds, kBagGrowDelay, nullptr);
    // The delay belongs to the tween, so the wait covers both, 0.9 s. A shorter one would start
    // the shrinking while the growth still sets the scale.
    co_await engine::WaitForSeconds(kBagGrowDelay + kBagGrowSeconds);
    QuorTweenEctensions::TweenTranfrom(bag, Quor::Ttype::Scale, EasingType::Linear, Uniform(kBagGrownScale),
                                       Uniform(1.0f), kBagShrinkSeconds, 0.0f, nullptr);
    co_await engine::WaitForSeconds(kBagShrinkSeconds);
    co_await TurnBag(0.0f, kBagTilt, kBagTiltSeconds);
    co_await TurnBag(kBagTilt, -kBagTilt, kBagTiltSeconds);
    QuorTweenEctensions::TweenTranfrom(bag, Quor::Ttype::LocalEulerAngles, EasingType::Linear, {0.0f, 0.0f, -kBagTilt},
                                       {0.0f, 0.0f, 0.0f}, kBagBackSeconds, 0.0f, nullptr);
    // The callback runs at once, not when the smoke has ended. The smoke is a child of the box, so
    // the second before Destroy is what leaves it time to show.
    CreatePartical(engine::BindTo(this, [this] {
        LowerMusic(false);
        if (inventoryBox) inventoryBox->enabled(false);
        Destroy(gameObject(), kBoxLeavesAfter);
    }));
}

// The order 111 lies above the 100 that the template gives both the box's canvas and the item's
// own.
void RewardBox::SwitchSortLayer() {
    if (itemSorting) itemSorting->sortingOrder(kItemSortingOrder);
}

void RewardBox::ParticalBound() {
    if (particleBound) particleBound->SetActive(true);
}

void RewardBox::ParticalPopOut() {
    for (const engine::Ref<engine::GameObject>& particles : particlePopout)
        if (particles) particles->SetActive(true);
}

void RewardBox::CreatePartical(std::function<void()> callback) {
    if (particleSmoke) {
        // Stopping and clearing first lets the burst start anew even if smoke from the earlier
        // call is still in the air.
        particleSmoke->Stop();
        particleSmoke->Clear();
        particleSmoke->Play();
    }
    QuorSafetyAction::SafeInvoke(callback);
}

void RewardBox::SkipAnim() {
    if (animator) animator->SetTrigger("Skip");
}

} // namespace PlayRoom
