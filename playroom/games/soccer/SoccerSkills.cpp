/*
 * Holds the effects of the five skills. Each Use starts the cool-down, has the manager disable all
 * skills, sets the flag that Active reports and changes the keeper, the ball or the scene; the
 * manager's reset methods later clear the flag and undo the change. The slow skill differs in that
 * it is bought into a stock first and then used from it.
 */
#include "playroom/games/soccer/SoccerSkills.h"
#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/SoccerTutorial.h"

#include "playroom/games/frame/ButtonManager.h"
#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "learning/Wallet.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// A ball of the name that waits to be shot goes.
void DestroyWaiting(const char* name) {
    // Balls already shot are left to finish their flight.
    for (SoccerGame::Ball* ball : engine::Object::FindObjectsOfType<SoccerGame::Ball>())
        if (ball->gameObject()->name() == name && !ball->IsShoot()) engine::Object::Destroy(ball->gameObject());
}

// In school mode the skills that call this cost nothing to use, so they need no buy button. Bait
// does not call it, as it is paid there too.
void HideBuyInSchool(const engine::Ref<engine::Button>& buy) {
    if (PlayroomGameFrame::SchoolMode() && buy) buy->gameObject()->SetActive(false);
}

} // namespace

void Bait::Use() {
    SceneSwitches::Show(heartPoof, true);
    // The heart effect outlasts the cool-down's duration by one: a duration of 3 gives a wait of
    // 4.
    WaitExtention::Wait(this, static_cast<float>(duration + 1), [this] { SceneSwitches::Show(heartPoof, false); });
    if (coolDownTimer) coolDownTimer->StartCoolDown(groupCD.get(), duration);
    if (manager) manager->AllDisable();
    if (auto* keeper = SoccerGame::GoalKeeper::Current()) keeper->HappyAnimation();
    isBait = true;
    SceneSwitches::Show(itemBait, true);
}

void BallSpeedUp::Start() {
    // The base Start adds the click listener and fills in the price, so an override that left it
    // out would have a dead use button.
    SoccerSkill::Start();
    HideBuyInSchool(buyBtn);
}

void BallSpeedUp::Use() {
    // Goes before the spawn; afterwards, a new ball of this name still waiting to be shot would be
    // destroyed as well.
    DestroyWaiting("FireBall(Clone)");
    if (manager) manager->SpawnFireBall();
    DestroyWaiting("Ball(Clone)");
    isSpeedUp = true;
    if (coolDownTimer) coolDownTimer->StartCoolDown(groupCD.get(), duration);
    if (manager) manager->AllDisable();
    // Looked up after the spawn, so that the force is not given to a ball fetched before it.
    if (SoccerGame::Ball* ball = SoccerGame::Ball::Current()) ball->kickForce = speed;
    if (manager && manager->TutorialRunning() && soccerTutorial) soccerTutorial->Step4();
}

void Blind::Start() {
    SoccerSkill::Start();
    HideBuyInSchool(buyBtn);
}

void Blind::Use() {
    if (coolDownTimer) coolDownTimer->StartCoolDown(groupCD.get(), duration);
    if (manager) manager->AllDisable();
    BlackGlasses(true);
    isBlind = true;
}

void Blind::BlackGlasses(bool active) {
    const auto type = manager ? static_cast<std::size_t>(manager->CurrentCharacter()) : 0u;
    // The bounds test covers a character with no entry in the list, for which nothing is shown or
    // hidden. With no manager, entry 0 is used.
    if (type < blackGlassesList.size()) SceneSwitches::Show(blackGlassesList[type], active);
}

void ScaleDown::Start() {
    SoccerSkill::Start();
    HideBuyInSchool(buyBtn);
}

void ScaleDown::Use() {
    SceneSwitches::PlayOnce(smokeSFX);
    if (coolDownTimer) coolDownTimer->StartCoolDown(groupCD.get(), duration);
    if (manager) manager->AllDisable();
    SoccerGame::GoalKeeper* keeper = SoccerGame::GoalKeeper::Current();
    if (keeper) keeper->PlaySoundConfuse();
    SceneSwitches::PlayFx(smoke);
    // Set before the keeper is tested, so the skill counts as active even with no keeper to
    // shrink.
    isScaleDown = true;
    if (!keeper) return;
    // The x scale stands for all three axes, so the keeper is expected to be scaled evenly.
    // ScaleDownReset doubles the result again.
    const float half = keeper->transform()->localScale().x * scale;
    keeper->transform()->localScale({half, half, half});
}

// The label itself stores the stock: "3" means 3, and a missing label or text that is no number
// means 0.
std::int32_t SlowDown::SkillAmount() const { return amount ? engine::TryParseInt32(amount->text()).value_or(0) : 0; }

void SlowDown::Start() {
    SoccerSkill::Start();
    if (buyBtn) buyBtn->onClick().AddListener(this, [this] { BuyClicked(); });
    if (SkillAmount() < 1) SkillDisable();
}

// Adds to the stock without starting the skill. A balance equal to the price is enough.
void SlowDown::BuyClicked() {
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t balance) {
        if (balance >= static_cast<std::uint32_t>(price)) Buy();
    }));
}

void SlowDown::Buy() {
    SoccerSkill::Buy();
    ButtonManager::AmountIncrease(amount.get());
}

void SlowDown::Use() {
    // Clicked has checked through Usable that at least one is left. Using the last one leaves 0,
    // so EnableAffordable then keeps the skill disabled until more are bought.
    ButtonManager::AmountDecrease(amount.get());
    if (coolDownTimer) coolDownTimer->StartCoolDown(groupCD.get(), duration);
    if (manager) manager->AllDisable();
    isSlow = true;
    // Replaces the keeper's speed rather than scaling it; SlowDownReset restores it from tempSpd.
    if (auto* keeper = SoccerGame::GoalKeeper::Current()) keeper->speed = slow;
}
