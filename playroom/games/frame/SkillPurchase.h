#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>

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

} // namespace SkillPurchase
