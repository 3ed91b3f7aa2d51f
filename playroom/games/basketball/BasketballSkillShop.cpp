// The basketball game's side of the jewel skills: the purchase with its coin animation, the
// greying of what the balance label cannot buy, and the end of every skill when the cool-down is
// over.
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/BasketballSkills.h"
#include "playroom/games/basketball/PlayerManager.h"

#include "playroom/games/frame/SkillPurchase.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/Wallet.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/Cloth.h"

namespace Basketball {
namespace {

constexpr float kCheckAfterPurchase = 1.25f;
constexpr float kScaleBack = 0.1f;
constexpr float kMoveBack = 0.5f;

} // namespace

// Builds a new list on each call and leaves out skills not set in the scene, so callers use the
// pointers without a null check.
std::vector<BasketballSkill*> BasketballGameManager::Skills() const {
    std::vector<BasketballSkill*> skills;
    for (BasketballSkill* skill :
         std::initializer_list<BasketballSkill*>{freezeBoard.get(), bonusTime.get(), scaleUp.get()})
        if (skill) skills.push_back(skill);
    return skills;
}

// The wallet is charged at once, while the coins are still to fly. The check for what can still be
// bought goes by the label's balance, which the coin animation counts down, so it waits 1.25 s.
void BasketballGameManager::BuySkill(std::int32_t price) {
    Wallet::Instance()->DecreaseJewel(static_cast<std::uint32_t>(price));
    WaitExtention::Wait(this, kCheckAfterPurchase, [this] { CheckBuyDisable(); });
}

// The references are taken by value, so the coroutine holds its own copies while it is suspended.
engine::IEnumerator BasketballGameManager::CoinAnim(std::int32_t CointCount, engine::Ref<engine::GameObject> targetPos,
                                                    engine::Ref<engine::Animator> coinAnim) {
    co_await SkillPurchase::Fly(SkillPurchase::ManagerCoins(*this, prefabCoin, coinAnim), CointCount, targetPos);
}

engine::IEnumerator BasketballGameManager::PlayAnimation(float time, engine::Ref<engine::Animator> animator) {
    co_await engine::WaitForSeconds(time);
    // Tested after the wait, when the animator is used, not when the coroutine starts.
    if (animator) animator->Play("BuyAnimation");
}

// Called from a skill's Use, so the skill just bought goes off along with the others; the resets
// below bring them back.
void BasketballGameManager::AllDisable() {
    PlaySFX(clickBtnSFX);
    for (BasketballSkill* skill : Skills()) skill->SkillDisable();
}

// A balance label equal to a price neither disables nor enables that skill.
void BasketballGameManager::CheckBuyDisable() {
    // Without a playerManager the balance counts as 0.
    SkillPurchase::BuyDisableAbove(Skills(), playerManager ? playerManager->CurrentCoins() : 0);
}

void BasketballGameManager::CheckCanBuySkills() {
    SkillPurchase::BuyEnableBelow(Skills(), playerManager ? playerManager->CurrentCoins() : 0);
}

// Each reset undoes its effect only if that skill's flag is set, but enables the button either
// way, since AllDisable has switched off the unused skills too.
void BasketballGameManager::ResetAllSkills() {
    FreezeReset();
    BonusTime();
    ScaleUp();
}

void BasketballGameManager::FreezeReset() {
    if (!freezeBoard) return;
    if (freezeBoard->isFreeze) {
        // With the flag cleared, another reset leaves the particles and the snow animation alone.
        freezeBoard->isFreeze = false;
        if (freezeBoard->particle) freezeBoard->particle->Stop();
        for (const auto& snow : freezeBoard->snows)
            if (snow) snow->Play("SnowDisable");
    }
    freezeBoard->SkillEnable();
}

void BasketballGameManager::BonusTime() {
    if (!bonusTime) return;
    if (bonusTime->isBonusTime) {
        bonusTime->isBonusTime = false;
        if (bonusTime->particle) bonusTime->particle->Stop();
        // Hides what BonusTime::Buy showed.
        SceneSwitches::Show(bonusTime->textX2, false);
    }
    bonusTime->SkillEnable();
}

// The board shrinks back in 0.1 s and sinks back in 0.5 s; its net's cloth comes back once it is
// in place.
void BasketballGameManager::ScaleUp() {
    if (!scaleUp) return;
    if (scaleUp->isScaleUp) {
        scaleUp->isScaleUp = false;
        // A local copy of the reference, which the delayed callback below captures by value.
        engine::Ref<engine::Cloth> cloth = scaleUp->frameBoard;
        if (cloth) cloth->enabled(false);
        SceneSwitches::PlayFx(scaleUp->smoke);
        if (engine::Transform* at = scaleUp->board ? scaleUp->board->transform() : nullptr) {
            // The full name means the skill's type, not this method of the same name.
            constexpr float kSize = ::Basketball::ScaleUp::kScale;
            QuorTweenEctensions::TweenTranfrom(at, Quor::Ttype::Scale, EasingType::Linear, at->localScale(),
                                               {kSize, kSize, kSize}, kScaleBack, 0.0f, nullptr);
            // Only y changes, from -17 to -10 after a full rise in size; x and z are read here and
            // held for the whole move.
            const engine::Vector3 local = at->localPosition();
            QuorTweenEctensions::TweenTranfrom(at, Quor::Ttype::LocalPosition, EasingType::Linear, local,
                                               {local.x, ::Basketball::ScaleUp::kY, local.z}, kMoveBack, 0.0f, nullptr);
        }
        // Waits for the longer of the two tweens: the scale is done after 0.1 s, but the board
        // still moves until 0.5 s.
        WaitExtention::Wait(this, kMoveBack, [cloth] {
            if (cloth) cloth->enabled(true);
        });
    }
    scaleUp->SkillEnable();
}

} // namespace Basketball
