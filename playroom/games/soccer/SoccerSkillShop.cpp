// The soccer game's side of the jewel skills: the purchase with its coin animation, the greying of
// what the balance cannot buy, and the end of every skill when the cool-down is over.
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/PlayerManager.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/SoccerSkills.h"

#include "playroom/games/frame/SkillPurchase.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/Wallet.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace SoccerGame {
namespace {

constexpr float kCheckAfterPurchase = 1.25f;

} // namespace

// Unset skills are left out, so callers use the pointers without a null check.
std::vector<SoccerSkill*> SoccerGameManager::Skills() const {
    std::vector<SoccerSkill*> skills;
    // The element type is spelled out because the five pointers have different classes and a plain
    // braced list would not deduce one.
    for (SoccerSkill* skill :
         std::initializer_list<SoccerSkill*>{slowDown.get(), speedUp.get(), scaleDown.get(), blind.get(), bait.get()})
        if (skill) skills.push_back(skill);
    return skills;
}

bool SoccerGameManager::AnySkillActive() const {
    for (const SoccerSkill* skill : Skills())
        if (skill->Active()) return true;
    return false;
}

// Takes the price without comparing it to the balance; the skills do that before they call Buy.
// The check of what can still be bought follows after a delay.
void SoccerGameManager::BuySkill(std::int32_t price) {
    if (auto* keeper = GoalKeeper::Current()) keeper->Dance();
    Wallet::Instance()->DecreaseJewel(static_cast<std::uint32_t>(price));
    WaitExtention::Wait(this, kCheckAfterPurchase, [this] { CheckBuyDisable(); });
}

// The alpha object is shown for the whole flight of the coins and hidden once Fly has finished.
engine::IEnumerator SoccerGameManager::CoinAnim(std::int32_t CointCount, engine::Ref<engine::GameObject> targetPos,
                                                engine::Ref<engine::Animator> coinAnim) {
    SceneSwitches::Show(alpha, true);
    co_await SkillPurchase::Fly(SkillPurchase::ManagerCoins(*this, coinTemplate, coinAnim), CointCount, targetPos);
    SceneSwitches::Show(alpha, false);
}

engine::IEnumerator SoccerGameManager::PlayAnimation(float time, engine::Ref<engine::Animator> animator) {
    co_await engine::WaitForSeconds(time);
    // Tested after the wait, at the moment the animator is needed.
    if (animator) animator->Play("BuyAnimation");
}

// Does nothing while a skill is active, since every button stays off until the reset. For a
// slow-down bought with the buy button no Use follows, so this is what makes its use button
// clickable when the stock goes from 0 to 1.
void SoccerGameManager::BuyEnable(engine::Image* icon, engine::Button* btn) {
    if (AnySkillActive()) return;
    if (icon) icon->color(engine::Color::white());
    if (btn) {
        if (auto* image = btn->GetComponent<engine::Image>()) image->color(engine::Color::white());
        btn->interactable(true);
    }
}

// Called from each skill's Use, so the skill just started is disabled along with the other four.
// EnableAffordable brings them back.
void SoccerGameManager::AllDisable() {
    PlaySFX(clickBtnSFX);
    for (SoccerSkill* skill : {static_cast<SoccerSkill*>(speedUp.get()), static_cast<SoccerSkill*>(scaleDown.get()),
                               static_cast<SoccerSkill*>(slowDown.get()), static_cast<SoccerSkill*>(blind.get()),
                               static_cast<SoccerSkill*>(bait.get())})
        if (skill) skill->SkillDisable();
}

// A balance equal to a price neither disables nor enables that skill.
void SoccerGameManager::CheckBuyDisable() {
    // Works from playerManager's coin count, not from a wallet request; with no playerManager the
    // count is 0.
    SkillPurchase::BuyDisableAbove(Skills(), playerManager ? playerManager->CurrentCoins() : 0);
}

void SoccerGameManager::CheckCanBuySkills() {
    SkillPurchase::BuyEnableBelow(Skills(), playerManager ? playerManager->CurrentCoins() : 0);
}

// Can run whichever skill was on: the size, glasses and bait resets return early when theirs is
// off, and the other two just write the normal values. The effects end before the buttons are
// opened again.
void SoccerGameManager::ResetAllSkills() {
    SpeedUpReset();
    ScaleDownReset();
    SlowDownReset();
    BlindReset();
    BaitReset();
    EnableAffordable();
}

void SoccerGameManager::SpeedUpReset() {
    if (speedUp) speedUp->isSpeedUp = false;
}

void SoccerGameManager::ScaleDownReset() {
    // Without this test a reset with the skill off would double a keeper of normal size.
    if (!scaleDown || !scaleDown->isScaleDown) return;
    scaleDown->isScaleDown = false;
    SceneSwitches::PlayFx(scaleDown->smoke);
    if (auto* keeper = GoalKeeper::Current()) {
        // Undoes the factor 0.5 that ScaleDown applies: 1.2 became 0.6 and is 1.2 again. The 2 has
        // to stay the inverse of that skill's scale.
        const float twice = keeper->transform()->localScale().x * 2.0f;
        keeper->transform()->localScale({twice, twice, twice});
    }
}

// The keeper's start speed comes back whatever set another.
void SoccerGameManager::SlowDownReset() {
    if (auto* keeper = GoalKeeper::Current()) keeper->speed = keeper->tempSpd;
    if (slowDown) slowDown->isSlow = false;
}

void SoccerGameManager::BlindReset() {
    if (!blind || !blind->isBlind) return;
    blind->isBlind = false;
    // Hides the glasses of the character that is current now, so the character must be the one
    // that was current when they were put on.
    blind->BlackGlasses(false);
}

// Hides the bait itself; the heart effect is hidden by the timer started in Bait::Use.
void SoccerGameManager::BaitReset() {
    if (!bait || !bait->isBait) return;
    bait->isBait = false;
    SceneSwitches::Show(bait->itemBait, false);
}

// Only the skills that the wallet's balance covers, or that cost nothing in this mode, and the
// slow skill only with stock left, are usable again.
void SoccerGameManager::EnableAffordable() {
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t balance) {
        for (SoccerSkill* skill : Skills()) {
            // An equal balance is enough: with a price of 5, 5 covers it and 4 does not. A skill
            // that fails the test is not disabled here but keeps the state AllDisable gave it.
            const bool covered = !skill->PaidOnUse() || balance >= static_cast<std::uint32_t>(skill->Price());
            if (covered && skill->Usable()) skill->SkillEnable();
        }
    }));
}

} // namespace SoccerGame
