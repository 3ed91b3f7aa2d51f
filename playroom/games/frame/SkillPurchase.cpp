/*
 * Shows the payment for a bought skill as a row of coins. CoinTarget makes an invisible marker at
 * the buy button, and Fly sends coins to it one at a time, then destroys it, so a marker serves a
 * single purchase. What happens to the balance label and the button comes in through the callbacks
 * in Coins.
 */
#include "playroom/games/frame/SkillPurchase.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace SkillPurchase {
namespace {

constexpr float kShrinkTo = 0.64f;
// Taken off the flight for both times given to the shrink: a flight of 0.3 s gives 0.2. A duration
// of 0.1 or less would leave zero or a negative time.
constexpr float kShrinkEarly = 0.1f;

} // namespace

engine::GameObject* CoinTarget(const engine::ObjectTemplate& coinIcon, engine::Button* buyBtn) {
    engine::GameObject* coin =
        coinIcon && buyBtn ? engine::Object::Instantiate(coinIcon, buyBtn->transform()) : nullptr;
    if (!coin) return nullptr;
    // Only the picture is switched off; the object stays, as Fly reads its position.
    if (auto* picture = coin->GetComponent<engine::Image>()) picture->enabled(false);
    // Without a tagged object the copy stays under the button.
    if (engine::GameObject* respawn = engine::GameObject::FindWithTag("Respawn"))
        coin->transform()->SetParent(respawn->transform(), true);
    return coin;
}

// The arguments are taken by value so that they live in the coroutine across its waits.
engine::IEnumerator Fly(Coins coins, std::int32_t count, engine::Ref<engine::GameObject> target) {
    const float duration = coins.duration;
    for (std::int32_t i = 0; i < count; ++i) {
        if (coins.balanceIcon) coins.balanceIcon->Play("ScaleUp-Down");
        SceneSwitches::PlayOnce(coins.sound);
        // Called for every coin, even when no copy can be made, so the label always falls by
        // `count`.
        if (coins.countDown) coins.countDown();
        engine::GameObject* coin = coins.coin ? engine::Object::Instantiate(coins.coin, coins.group.get()) : nullptr;
        if (coin) {
            coin->SetActive(true);
            coin->transform()->SetAsFirstSibling();
            // Without a target the coin does not travel; it still shrinks and is destroyed.
            if (target)
                QuorTweenEctensions::TweenTranfrom(coin->transform(), Quor::Ttype::Position, EasingType::Linear,
                                                   coin->transform()->position(), target->transform()->position(),
                                                   duration, 0.0f, nullptr);
            const engine::Ref<engine::GameObject> copy = coin;
            QuorTweenEctensions::TweenTranfrom(coin->transform(), Quor::Ttype::Scale, EasingType::Linear,
                                               coin->transform()->localScale(), {kShrinkTo, kShrinkTo, kShrinkTo},
                                               duration - kShrinkEarly, duration - kShrinkEarly, [copy] {
                                                   // Tested because the coin may already be gone when
                                                   // the shrink ends.
                                                   if (copy) engine::Object::Destroy(copy.get());
                                               });
        }
        if (coins.flown) coins.flown();
        // Waiting a full flight keeps the coins apart: 5 coins of 0.3 s take 1.5 s.
        co_await engine::WaitForSeconds(duration);
    }
    // Comes after the last coin's wait; with a `count` of 0 the target is destroyed at once.
    if (target) engine::Object::Destroy(target.get());
}

} // namespace SkillPurchase
