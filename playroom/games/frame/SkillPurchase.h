#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Button;
class GameObject;
class Transform;
} // namespace engine

// The coin animation of a jewel-skill purchase, alike in soccer and basketball: coins fly one by
// one from the balance to the bought skill's button while the balance label counts down.
namespace SkillPurchase {

// The purchase's target: a copy of the coin picture made under the buy button, its picture
// switched off, moved under the object tagged "Respawn" (none without a picture or a button).
engine::GameObject* CoinTarget(const engine::ObjectTemplate& coinIcon, engine::Button* buyBtn);

// What the flying coins are made of and what each one touches.
struct Coins {
    engine::Ref<engine::Animator> balanceIcon; // plays "ScaleUp-Down" for every coin
    std::shared_ptr<engine::AudioClip> sound;
    std::function<void()> countDown; // the balance label one less
    engine::ObjectTemplate coin;
    engine::Ref<engine::Transform> group; // where the coins start
    float duration = 0.3f;                // seconds a coin flies
    std::function<void()> flown;          // each coin once it is on its way
};

// For each of `count` coins: the icon's bounce and the sound, the label one less, a copy of the
// coin (first among its group's children) flying to `target` in `duration` and shrinking to 0.64
// towards the end, then gone, and `flown`; the next coin `duration` later. After the last coin
// the target is destroyed.
engine::IEnumerator Fly(Coins coins, std::int32_t count, engine::Ref<engine::GameObject> target);

// The coins of a game's manager (its balance icon, coin sound, coin group and coin seconds), the
// balance label of its player manager counting down, and each coin's flight ending in the buy
// button's "BuyAnimation" (`buyAnimation`).
template <typename Manager>
Coins ManagerCoins(Manager& manager, const engine::ObjectTemplate& coin, engine::Ref<engine::Animator> buyAnimation) {
    return {
        .balanceIcon = manager.coinImage,
        .sound = manager.coinSFX,
        .countDown =
            [&manager] {
                if (auto* players = manager.playerManager.get()) players->CurrentCoins(players->CurrentCoins() - 1);
            },
        .coin = coin,
        .group = manager.coinGroup,
        .duration = manager.coinDuration,
        .flown = [&manager,
                  buyAnimation] { manager.StartCoroutine(manager.PlayAnimation(manager.coinDuration, buyAnimation)); }};
}

// Against the balance label: a skill whose price is above it can no longer be bought (its price
// red), one whose price is below it can be again; a label equal to a price changes neither.
template <typename Skill>
void BuyDisableAbove(const std::vector<Skill*>& skills, std::int32_t balance) {
    for (Skill* skill : skills)
        if (balance < skill->Price()) skill->BuyDisable();
}
template <typename Skill>
void BuyEnableBelow(const std::vector<Skill*>& skills, std::int32_t balance) {
    for (Skill* skill : skills)
        if (skill->Price() < balance) skill->BuyEnable();
}

} // namespace SkillPurchase
