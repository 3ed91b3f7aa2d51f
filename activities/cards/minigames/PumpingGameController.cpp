/*
 * Runs the pump game from presses and frame updates, with the level itself held by the pipe
 * controller. A press only starts the stroke animation and restarts the hold time; the animation's
 * event raises the gauge later. Update drains the gauge once the hold time has run out. StartGame
 * must come first, as it finds the animator and pipe controller the other methods use.
 */
#include "activities/cards/minigames/PumpingGameController.h"

#include "activities/cards/minigames/PumpPipeController.h"
#include "activities/cards/minigames/pumpingReward.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"

#include <algorithm>

void PumpingGameController::Start() { StartGame(); }

void PumpingGameController::StartGame() {
    if (PiraObj) {
        PiraObj->SetActive(true);
        anim = PiraObj->GetComponent<engine::Animator>();
        currentPump = PiraObj->GetComponentInChildren<PumpPipeController>();
    }
    if (confirmNextBtn) confirmRect = confirmNextBtn->GetComponent<engine::Animator>();
    if (currentPump) currentPump->FillAmount(0.0f);
    if (reward) reward->Hide();
    index = 0;
    if (confirmNextBtn) confirmNextBtn->gameObject()->SetActive(false);
    if (slider) slider->SetActive(true);
    if (text) text->SetActive(true);
}

void PumpingGameController::OnPointerDown(engine::PointerEventData&) {
    if (clickPump)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clickPump);
    if (anim) anim->SetTrigger("OnClick");
    countDown = kHoldSeconds;
    // This sees the level before the current stroke has added to it, so the stroke that fills the
    // gauge earns nothing and the next press does.
    if (!currentPump || currentPump->FillAmount() < 1.0f || itemsInfo.empty()) return;
    if (index >= static_cast<int>(itemsInfo.size())) index = 0;
    // The index moves on only when the popup calls back, and the check above wraps it: after three
    // rewards, 3 becomes 0.
    if (reward) reward->Animate(itemsInfo[static_cast<std::size_t>(index)], engine::BindTo(this, [this] { ++index; }));
    OnFilledPipe();
}

void PumpingGameController::Update() {
    // A full gauge takes about 100 frames to drain at 0.01 each.
    if (currentPump && currentPump->FillAmount() > 0.0f && countDown <= 0.0f) {
        // Per frame, not per second, down to empty.
        currentPump->FillAmount(std::max(0.0f, currentPump->FillAmount() - PourRate));
    } else {
        countDown -= engine::Time::deltaTime();
    }
}

void PumpingGameController::OnFilledPipe() {
    if (currentPump) currentPump->FillAmount(0.0f);
}

void PumpingGameController::ShowButtonNextGame(std::function<void()> callback) {
    if (slider) slider->SetActive(false);
    if (text) text->SetActive(false);
    if (confirmNextBtn) confirmNextBtn->gameObject()->SetActive(true);
    // From here on each stroke that fills the pipe also makes the next button bounce.
    if (currentPump) currentPump->OnPumpingPipe = engine::BindTo(this, [this] { Bounce(); });
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    QuorSafetyAction::SafeInvoke(callback);
}

void PumpingGameController::Bounce() {
    if (confirmRect) confirmRect->SetTrigger("OnClick");
}
