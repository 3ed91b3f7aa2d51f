/*
 * Counts pickups, lets the slider catch up with the count and closes the round when it arrives at
 * the target. AddScore only raises the count and starts the filling; Update moves the bar and
 * calls EndGame.
 */
#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDGameManager.h"

#include "learning/RDSoundController.h"
#include "learning/rewards/HomeButton.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace {

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

int Target() { return RDGameManager::IsLive() ? RDGameManager::Instance()->CurrentmaxScore : 0; }

} // namespace

// The slider's maximum is read only here, so CurrentmaxScore has to be set before.
void RDProgressBar::init() {
    currentProgress = 0;
    if (!progressBar) return;
    progressBar->minValue(static_cast<float>(minProgress));
    progressBar->maxValue(static_cast<float>(Target()));
    progressBar->value(0.0f);
}

void RDProgressBar::AddScore() {
    currentProgress = std::min(currentProgress + 1, Target());
    isScoreProgress = true;
    tempScore = 1.0f;
}

// A full bar still gives true; checkMax is what marks the end of the round.
bool RDProgressBar::GetCurrentScore() const { return currentProgress <= Target(); }

void RDProgressBar::Update() {
    if (!isScoreProgress || !progressBar) return;
    const float value = progressBar->value() + tempScore * engine::Time::deltaTime();
    // The last step lands exactly on the count: from 2.99 a step of 0.02 would pass 3, so the bar
    // is set to 3.
    if (value < static_cast<float>(currentProgress)) return progressBar->value(value);
    isScoreProgress = false;
    progressBar->value(static_cast<float>(currentProgress));
    if (currentProgress == Target() && !checkMax) {
        // Set before EndGame, so code called from there already sees the round as over.
        checkMax = true;
        EndGame();
    }
}

void RDProgressBar::EndGame() {
    if (auto* sounds = RDSoundController::Instance()) sounds->EnginePause();
    Hide(probar);
    Hide(partiPlayer);
    Hide(showItemCollect);
    SoundManager::Current().PauseAllMusic();
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound("victory");
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    if (RDGameManager::IsLive()) RDGameManager::Instance()->Ended();
}
